#pragma once
// Rides on the real physics: the game's scenes registered, the test ride loaded with a chosen
// shop bike, and the controls played as a player plays them on a keyboard (keys held on the
// touch buttons, the tilt set), frame by frame at 60 Hz.
#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "GameFixture.h"
#include "bike/BodyTrigger.h"
#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "device/Folders.h"
#include "input/Input.h"
#include "menu/SceneList.h"
#include "ride/scenes/RideScene.h"

class RideTest : public GameTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        GameTest::SetUp();
        RegisterGameScenes();
    }

    // The built-in shop record of model k (as the bike shop sells it).
    static std::shared_ptr<BikeObject> ShopRecord(int k) {
        std::ifstream in(engine::device::Folders::AssetsFolder() / "bikes" / "builtin_records.json");
        auto j = nlohmann::json::parse(in, nullptr, false);
        auto record = std::make_shared<BikeObject>();
        if (j.is_discarded() || !BikeObject::TryParse(j["shopbike"][static_cast<size_t>(k)].get<std::string>(), *record))
            return nullptr;
        return record;
    }

    // Loads the test ride with shop bike k and lets the bike settle on the start line.
    void Ride(int k, const char* scene = TestRide::kSceneName) {
        LoderClass::bikeObj = ShopRecord(k);
        ASSERT_NE(LoderClass::bikeObj, nullptr);
        engine::SceneManager::LoadScene(scene);
        Step(1, kFrame);
        Settle();
    }
    void Settle() {
        Step(40, kFrame);
        mc = Controller();
        ASSERT_NE(mc, nullptr);
        ASSERT_NE(mc->body, nullptr);
    }
    static Motorcycle_Controller* Controller() {
        engine::GameObject* parent = engine::GameObject::Find("MCParent");
        if (!parent || parent->transform()->childCount() == 0) return nullptr;
        return parent->transform()->GetChild(0)->gameObject()->GetComponent<Motorcycle_Controller>();
    }

    // --- the controls -------------------------------------------------------------------------
    // Keys go down and up as a player's would: only a change is sent.
    void SetKey(engine::input::Key k, bool down) {
        bool& held = held_[static_cast<int>(k)];
        if (held == down) return;
        held = down;
        down ? engine::input::Input::PressKey(k) : engine::input::Input::ReleaseKey(k);
    }
    void Throttle(bool on) { SetKey(engine::input::Key::UpArrow, on); }
    void RearBrake(bool on) { SetKey(engine::input::Key::DownArrow, on); }
    void FrontBrake(bool on) { SetKey(engine::input::Key::Space, on); }
    void Clutch(bool on) { SetKey(engine::input::Key::C, on); }
    // -1 leans back (wheelie), 1 forward (stoppie), 0 upright.
    static void Lean(float tilt) {
        if (tilt == 0) engine::input::Input::SetTilt(0);
        else engine::input::Input::SetTilt(tilt);
    }
    // Rides on for s seconds; the controller is looked up again, since a crash reloads the scene.
    void Seconds(double s) {
        Step(static_cast<int>(std::lround(s / kFrame)), kFrame);
        mc = Controller();
    }

    // Pitch in degrees from -180 to 180: positive nose up.
    float Pitch() const {
        float p = mc->body->transform()->localEulerAngles().z;
        return p > 180 ? p - 360 : p;
    }
    float X() const { return mc->body->transform()->position().x; }
    float Speed() const { return mc->body->velocity().x; }

    Motorcycle_Controller* mc = nullptr;

private:
    std::map<int, bool> held_;
};
