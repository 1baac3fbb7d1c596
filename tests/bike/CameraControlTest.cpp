// The ride's cameras: the stored setting and the F key choose the live camera, the burnout
// dolly takes over while the tyre smokes, the registry lets go of a scene's cameras, and every
// view keeps the bike framed, without shaking, over the test ride's jumps and drops.
#include <algorithm>
#include <cmath>

#include "bike/CamSwitch.h"
#include "bike/CameraControl.h"
#include "bike/DolyPosition.h"
#include "bike/RideFixture.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "ride/StoryModeScript.h"
#include "cameras/CameraBrain.h"
#include "render/Camera.h"
#include "render/ParticleEmitter.h"
#include "ui/UI.h"

namespace {

using engine::cameras::CameraBrain;
using engine::cameras::VirtualCamera;

// Reads the picture as it is drawn: after the camera brain, while the bodies show the poses the
// frame draws.
class DrawnProbe : public engine::Component {
public:
    engine::Handle<engine::GameObject> body;
    engine::Vector3 bikeOnScreen{}, camera{};
    void LateUpdate() override {
        auto* cam = engine::render::Camera::main();
        if (!cam || !body) return;
        bikeOnScreen = cam->WorldToScreenPoint(body->transform()->position(), 1280, 720);
        camera = cam->transform()->position();
    }
};

class CameraControlTest : public RideTest {
protected:
    // The test ride with the stored setting (none: the key is missing).
    void RideWith(int setting) {
        if (setting != 0) prefs().SetInt("Cam", setting);
        Ride(0);
        control = FindSceneComponent<CameraControl>("Main Camera");
        brain = FindSceneComponent<CameraBrain>("Main Camera");
        ASSERT_NE(control, nullptr);
        ASSERT_NE(brain, nullptr);
    }
    void PressF() {
        SetKey(engine::input::Key::F, true);
        Step(1, kFrame);
        SetKey(engine::input::Key::F, false);
        Step(1, kFrame);
    }
    std::string Live() const { return brain->liveCamera() ? brain->liveCamera()->name() : "(none)"; }
    CameraControl* control = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraControlTest, TheSettingAndTheFKeyChooseTheLiveCamera) {
    // Setting at the ride start (0: never stored, 7: not a setting) -> cameras after 0..3 presses.
    struct Case {
        int stored;
        std::vector<std::pair<const char*, int>> afterPresses;  // live camera, stored setting
    };
    const Case cases[] = {
        {0, {{"MainCam", 1}, {"MainWideCam", 2}, {"NextCam", 3}, {"MainCam", 1}}},
        {1, {{"MainCam", 1}, {"MainWideCam", 2}, {"NextCam", 3}, {"MainCam", 1}}},
        {2, {{"MainWideCam", 2}, {"NextCam", 3}, {"MainCam", 1}, {"MainWideCam", 2}}},
        {3, {{"NextCam", 3}, {"MainCam", 1}, {"MainWideCam", 2}, {"NextCam", 3}}},
        {7, {{"MainCam", 1}, {"MainWideCam", 2}, {"NextCam", 3}, {"MainCam", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        prefs().DeleteKey("Cam");
        RideWith(c.stored);
        // Blends are under a second; a long ride camera settles.
        Step(60, kFrame);
        for (size_t presses = 0; presses < c.afterPresses.size(); ++presses) {
            if (presses > 0) {
                PressF();
                Step(70, kFrame);
            }
            SCOPED_TRACE(std::to_string(presses) + " presses");
            EXPECT_EQ(Live(), c.afterPresses[presses].first);
            EXPECT_EQ(prefs().GetInt("Cam"), c.afterPresses[presses].second);
            EXPECT_EQ(control->camNumber->text, std::to_string(c.afterPresses[presses].second));
            EXPECT_EQ(FindSceneObject("NextCamTimeline")->activeSelf(), c.afterPresses[presses].second == 3);
            // Exactly one camera of the registry holds priority 10.
            int at10 = 0;
            for (const auto& h : CamSwitch::cameras) at10 += h && h->priority() == 10;
            EXPECT_EQ(at10, 1);
        }
    }
}

TEST_F(CameraControlTest, AStoredWideSettingIsLiveFromTheFirstFrame) {
    prefs().SetInt("Cam", 2);
    LoderClass::bikeObj = ShopRecord(0);
    engine::SceneManager::LoadScene(TestRide::kSceneName);
    Step(2, kFrame);
    brain = FindSceneComponent<CameraBrain>("Main Camera");
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(Live(), "MainWideCam");
    EXPECT_FALSE(brain->isBlending()) << "the first camera cuts in";
    // The ride's CAM button steps it like F, and shows the number.
    ASSERT_TRUE(engine::ui::Click("CameraButton"));
    Step(1, kFrame);
    EXPECT_EQ(prefs().GetInt("Cam"), 3);
    EXPECT_EQ(FindSceneComponent<engine::ui::Text>("CamNumber")->text, "3");
}

TEST_F(CameraControlTest, TheBurnoutCameraWinsWhileTheTyreSmokesAndGivesBackInTheSameFrame) {
    Motorcycle_Controller::particlOff = false;  // the effects of the high quality setting
    RideWith(1);
    auto* burnout = FindSceneComponent<VirtualCamera>("BurnIOutCam");
    ASSERT_NE(burnout, nullptr);
    auto smokes = [&] {
        return mc->burnout_smoke->activeInHierarchy() && mc->burnout_smoke_emision && mc->burnout_smoke_emision->emissionEnabled();
    };
    // Front brake and throttle at a standstill spin the rear tyre.
    FrontBrake(true);
    Throttle(true);
    int smokingFrames = 0;
    for (int i = 0; i < 240; ++i) {
        Step(1, kFrame);
        EXPECT_EQ(CamSwitch::IsActiveCamera(burnout), smokes()) << "frame " << i;
        smokingFrames += smokes();
    }
    ASSERT_GT(smokingFrames, 30) << "the burnout did not start";
    // F does nothing while the tyre smokes.
    ASSERT_TRUE(smokes());
    PressF();
    EXPECT_EQ(prefs().GetInt("Cam"), 1);
    // Let go: the chosen camera is back in the frame the smoke stops.
    FrontBrake(false);
    Throttle(false);
    for (int i = 0; i < 120; ++i) {
        Step(1, kFrame);
        EXPECT_EQ(CamSwitch::IsActiveCamera(burnout), smokes()) << "frame " << i;
    }
    EXPECT_FALSE(smokes());
    EXPECT_TRUE(CamSwitch::IsActiveCamera(control->mainCamera.get()));
    Step(60, kFrame);
    EXPECT_EQ(prefs().GetInt("Cam"), 1);
    EXPECT_EQ(Live(), "MainCam");
    // Off and done blending, the dolly is back at its start angle for the next burnout.
    auto* dolly = FindSceneObject("BurnoutDolly");
    EXPECT_LT(engine::Quaternion::Angle(dolly->transform()->localRotation(), engine::Quaternion::Euler(0, 90, 0)), 0.01f);
}

TEST_F(CameraControlTest, TheRegistryLetsGoOfTheRideCamerasWithTheirScene) {
    RideWith(1);
    ASSERT_EQ(CamSwitch::cameras.size(), 5u);
    ASSERT_TRUE(CamSwitch::ActiveCam);
    engine::SceneManager::LoadScene("testscene");
    Step(2, kFrame);
    EXPECT_FALSE(CamSwitch::ActiveCam) << "no handle on a destroyed camera";
    EXPECT_TRUE(CamSwitch::cameras.empty()) << "unregistered when the camera control went";
}

TEST_F(CameraControlTest, SwitchingGivesOneCameraPriorityTenEvenWhenItIsNotRegistered) {
    auto cam = [](const char* n) { return engine::GameObject::Create(n)->AddComponent<VirtualCamera>(); };
    VirtualCamera *a = cam("a"), *b = cam("b"), *stray = cam("stray");
    CamSwitch::Register(a);
    CamSwitch::Register(b);
    CamSwitch::Register(b);
    CamSwitch::SwitchCamera(b);
    EXPECT_EQ(a->priority(), 0);
    EXPECT_EQ(b->priority(), 10);
    CamSwitch::SwitchCamera(stray);
    EXPECT_EQ(stray->priority(), 10);
    EXPECT_EQ(a->priority(), 0);
    EXPECT_EQ(b->priority(), 0);
    EXPECT_TRUE(CamSwitch::IsActiveCamera(stray));
    CamSwitch::Unregister(b);
    EXPECT_EQ(CamSwitch::cameras.size(), 2u) << "one entry of a twice-registered camera goes";
}

TEST_F(CameraControlTest, EveryViewKeepsTheBikeFramedAndSteadyOverTheJumps) {
    // The rocky peaks: climbs and drops, a table top and a kicker in the first 700 m.
    for (int setting : {1, 2, 3}) {
        SCOPED_TRACE("setting " + std::to_string(setting));
        ResetAllClassState();
        prefs().SetInt("Cam", setting);
        MainmenuManager::gameMode = 10;
        StoryModeScript::runNo = 30;
        MainmenuManager::bikePurchaseList.push_back(ShopRecord(0));
        MainmenuManager::shopBikeSelected = 1;
        engine::SceneManager::LoadScene("scene6");
        Step(1, kFrame);
        Settle();
        brain = FindSceneComponent<CameraBrain>("Main Camera");
        auto* probe = engine::GameObject::Create("probe")->AddComponent<DrawnProbe>();
        probe->body = mc->body->gameObject();
        const float startX = X();
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, maxStep = 0, airborne = 0;
        engine::Vector3 last{}, lastCam{}, lastMove{};
        float judder = 0;
        const VirtualCamera* lastLive = nullptr;
        int sameShot = 0;  // frames the live camera has been live
        for (int i = 0; i < 60 * 40; ++i) {
            // The plain rider of the map rides.
            const bool air = !mc->onGround && !mc->frontWheelDown;
            const float pitch = Pitch();
            Lean(pitch > 20 ? 1.0f : air && pitch < -6 ? -1.0f : 0.0f);
            Throttle(pitch < 30);
            Step(1, kFrame);
            ASSERT_FALSE(Motorcycle_Controller::crash) << "at x " << X();
            auto* cam = engine::render::Camera::main();
            ASSERT_NE(cam, nullptr);
            const engine::Vector3 p = probe->bikeOnScreen, c = probe->camera;
            const VirtualCamera* live = brain->liveCamera();
            sameShot = live == lastLive ? sameShot + 1 : 0;
            if (i > 30) {
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                // A cut between two shots of setting 3 is meant to jump.
                if (sameShot >= 1) maxStep = std::max(maxStep, (p - last).magnitude());
                if (sameShot >= 2) judder = std::max(judder, ((c - lastCam) - lastMove).magnitude() * cam->PixelsPerUnit(9, 720));
            }
            airborne += air;
            last = p;
            lastMove = c - lastCam;
            lastCam = c;
            lastLive = live;
        }
        EXPECT_GT(X() - startX, 500) << "rode over the jumps";
        EXPECT_GT(airborne, 30) << "left the ground";
        EXPECT_GT(minX, 0.1f * 1280);
        EXPECT_LT(maxX, 0.9f * 1280);
        EXPECT_GT(minY, 0.1f * 720);
        EXPECT_LT(maxY, 0.9f * 720);
        // Within a shot the bike glides across the picture, never jumps; and the view itself
        // moves without the beat of 50 physics steps against 60 frames.
        EXPECT_LT(maxStep, 8) << "pixels the bike moved in one frame";
        EXPECT_LT(judder, 6) << "pixels of uneven camera motion";
    }
}

}  // namespace
