// From the garage to the road against the local server: a painted tank and a new engine part,
// installed and paid for, are what the next ride on scene1 rides with; and, in a window, the
// colour picker, the rider in a new helmet and a bike before and after an install.
#include <cstdlib>

#include "GarageSceneFixture.h"
#include "bike/ColorText.h"
#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "platform/render/TestPictures.h"
#include "render/Window.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"
#include "ride/TimerScript.h"
#include "server/AccountTestHelpers.h"

namespace {

using MM = MainmenuManager;

// Each test starts signed in, with one owned bike taken from the sign-in reply and the same cash
// in the database and in the client, so an install can be paid for on both sides.
class GarageRoundTripTest : public GarageSceneBase<OnlineGameTest> {
protected:
    void SetUp() override {
        GarageSceneBase<OnlineGameTest>::SetUp();
        auto res = testserver::SignIn(*server, "roundtrip-device");
        ASSERT_EQ(testserver::ResultOf(res), "success");
        WebServices::SetCookie(testserver::CookieOf(res));
        auto profile = testserver::Body(res);
        server->server().database().Transaction([](gameserver::Sql& sql) {
            // There is no WHERE clause, so every profile row gets the cash. The reply held in
            // `profile` was read before this update and still has the old amount, so MM::cash is
            // set by hand below.
            sql.Run("UPDATE profiles SET cash = 5000");
            return 0;
        });
        MM::cash = 5000;
        MM::bikePurchaseList.push_back(std::make_shared<BikeObject>(BikeObject::FromJson(profile["BikeDetails"][0])));
    }
    // Both presses, then the reply.
    void Install() {
        // The first press only changes the caption to ask for consent; the second one starts the
        // install. A failed ASSERT here leaves this helper but not the calling test.
        garage->InsallButton();
        ASSERT_EQ(garage->installButtonText->text, "ACCEPT INSTALL");
        garage->InsallButton();
        ASSERT_TRUE(StepUntil([&] { return !garage->updatingProgressed; }));
        Step(2);
        ASSERT_EQ(garage->installButtonText->text, "INSTALLED");
    }
    // Returns null when there is no display, before the headless flag is touched. Callers open the
    // window before they load the garage.
    engine::render::Window* OpenWindow() {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return nullptr;
        engine::Application::isHeadless = false;
        return eng().AddSystem<engine::render::Window>("kestrine garage install test", 1280, 720,
                                                       engine::render::WindowOptions{true, false});
    }
    // A missing picture or one with too few colours is recorded as a failure without stopping the
    // test, so the result may be null.
    std::shared_ptr<engine::render::Texture> Picture(engine::render::Window& window, const std::string& name) {
        Step(30);
        auto shot = testpictures::Take(window, name);
        EXPECT_TRUE(shot);
        if (shot) {
            EXPECT_GT(testpictures::DistinctColours(*shot, 11), 60u) << name;
        }
        return shot;
    }
};

TEST_F(GarageRoundTripTest, APaintedTankAndANewEcuAreWhatTheNextRideRides) {
    LoadGarage();
    const auto bike = MM::bikePurchaseList[0];
    // Read before any install, as the base for the speed checks below.
    const int speed = bike->bikeSpeed;
    ASSERT_TRUE(Click("paintMenu"));
    ASSERT_TRUE(Click("TANK_PAINT"));
    ASSERT_EQ(garage->partsSelectedNum, 9);
    garage->hsvpicker->SetColor(HexToColor("1ACC33"));
    ASSERT_EQ(garage->selectedItemName, "paint_body");
    Install();
    ASSERT_TRUE(Click("engineMenu"));
    ASSERT_TRUE(Click("ECU"));
    ASSERT_TRUE(Click("ECU1"));  // stage 2
    Install();
    // The picker was given six hex digits; the stored colour has eight, with the full alpha FF
    // added.
    EXPECT_EQ(bike->bodyWrapClr, "1ACC33FF");
    EXPECT_EQ(bike->ecuNo, 2);
    EXPECT_EQ(bike->bikeSpeed, speed + 6);
    // The two installs cost 1999 together, which leaves 3001.
    EXPECT_EQ(MM::cash, 5000 - 1000 - 999);

    ASSERT_TRUE(garage->ExitGarage("Mainmenu", false));
    // Compares pointers: the ride must get the very object the garage changed, not an equal one.
    EXPECT_EQ(LoderClass::bikeObj, bike);
    MM::gameMode = 10;
    MM::shopBikeSelected = 1;  // as the menu's first start leaves it
    StoryModeScript::runNo = 1;
    TimerScript::timeLeft = TimerScript::timeLeftMax = 60;
    engine::SceneManager::LoadScene("scene1");
    // The controller can exist before its body does, so both are awaited before its values are
    // read.
    ASSERT_TRUE(StepUntil([] { return GamePlayManager::RideController() && GamePlayManager::RideController()->body; }));
    Step(5);
    auto* ride = GamePlayManager::RideController();
    EXPECT_EQ(ride->speed, static_cast<float>(speed + 6));
    // The cap sits 20 below the upgraded speed: a base of 100 would give a speed of 106 and a cap
    // of 86.
    EXPECT_EQ(ride->speedCap, static_cast<float>(speed + 6 - 20));
    auto* loder = FindSceneComponent<LoderClass>("LoderClass");
    ASSERT_TRUE(loder && loder->tankMat());
    EXPECT_EQ(ColorToHex(loder->tankMat()->color), "1ACC33FF") << "the tank rides in its new paint";
}

TEST_F(GarageRoundTripTest, InAWindowThePickerTheNewHelmetAndABikeBeforeAndAfterAnInstall) {
    auto* window = OpenWindow();
    if (!window) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server";
    LoadGarage(0, 30);
    ASSERT_TRUE(Click("paintMenu"));
    ASSERT_TRUE(Click("GraphicsLabel"));
    ASSERT_TRUE(Click("BODY"));
    auto before = Picture(*window, "kestrine-garage-before-install");
    // The first picture is taken with the wrap list already open, so the wrap and its install are
    // what change between the two.
    ASSERT_TRUE(Click("Rc_Wraps9"));
    Install();
    auto after = Picture(*window, "kestrine-garage-after-install");
    EXPECT_EQ(MM::bikePurchaseList[0]->bodyWrapsTexNo, 9);
    EXPECT_EQ(MM::cash, 5000 - 2000);

    ASSERT_TRUE(Click("PaintLabel"));
    ASSERT_TRUE(Click("FRAME_PAINT"));
    // This colour is only tried on for the picture; it is never installed.
    garage->hsvpicker->SetHSV(0.55f, 0.8f, 0.9f);
    auto picker = Picture(*window, "kestrine-garage-colour-picker");
    EXPECT_TRUE(garage->colorPicker->activeInHierarchy());

    ASSERT_TRUE(Click("gearMenu"));
    ASSERT_TRUE(Click("HELMET MOTO DESIGN"));
    ASSERT_TRUE(Click("MOTOHELMET3"));
    Install();
    EXPECT_EQ(MM::helmetNum, 23);
    auto helmet = Picture(*window, "kestrine-garage-new-helmet");
}

}  // namespace
