// Graphics quality: the stored choice after the first second, the switches each quality sets
// every frame, and the settings control coming back in the main menu.
#include "MenuSceneFixture.h"
#include "bike/CameraControl.h"
#include "bike/Motorcycle_Controller.h"
#include "menu/LowAndHighSettings.h"
#include "ride/LightManger.h"

namespace {

// Loads the menu with a stored quality, lets the first second pass and then looks at the static
// switches that the camera, lights and particles read. The stored number becomes a Quality only
// after that second; until then the menu runs on high. From then on the switches are written again
// each frame, so the tests change one from outside and step once to see it restored.
class QualityTest : public MenuSceneTest {
protected:
    LowAndHighSettings* Settings() { return eng().FindObjectOfType<LowAndHighSettings>(); }
    // Seventy frames is a little over one second at 60 frames a second, enough for the delayed
    // step to have run.
    void AfterTheFirstSecond() { Step(70); }
};

TEST(QualityRules, ThreeIsLowTwoIsMediumAnythingElseHigh) {
    EXPECT_EQ(QualityFromSetting(3), Quality::Low);
    EXPECT_EQ(QualityFromSetting(2), Quality::Medium);
    // Values outside the known range fall back to high and do not fail.
    for (int v : {0, 1, 4, 7, -1}) EXPECT_EQ(QualityFromSetting(v), Quality::High) << v;
}

TEST_F(QualityTest, TheStoredChoiceAppliesAfterOneSecondAndUnreadableOnesBecomeHigh) {
    struct Case {
        bool firstRun;
        int stored;
        Quality expected;
        int storedAfter;
    } cases[] = {
        {false, 3, Quality::Low, 3},  {false, 2, Quality::Medium, 2}, {false, 0, Quality::High, 1},
        {false, 7, Quality::High, 1}, {true, 3, Quality::High, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + (c.firstRun ? ", first run" : ""));
        engine::Engine::Reset();
        ResetAllClassState();
        prefs().SetInt("Quality", c.stored);
        // The presence of UserFirstDate is what marks a later run. Without it the stored 3 is
        // passed over and 1 is written in its place.
        if (c.firstRun)
            prefs().DeleteKey("UserFirstDate");
        else
            prefs().SetString("UserFirstDate", "7/1/2025 10:00:00 AM");
        LoadMenu();
        EXPECT_EQ(Settings()->graphicsQuality, Quality::High) << "high for the first second";
        AfterTheFirstSecond();
        EXPECT_EQ(Settings()->graphicsQuality, c.expected);
        // Values that cannot be used are repaired in storage as well: 0 and 7 both become 1, while
        // 2 and 3 stay as they are.
        EXPECT_EQ(prefs().GetInt("Quality"), c.storedAfter);
    }
}

TEST_F(QualityTest, EachQualitySetsItsSwitchesEveryFrame) {
    LoadMenu();
    AfterTheFirstSecond();
    // Created active, so the first row shows that high leaves it visible. Medium then hides it,
    // and since nothing shows it again the last row expects it hidden on high too.
    auto* volume = engine::GameObject::Create("Global Volume");
    struct Case {
        const char* button;
        bool shadows, hdr, particlesOff, volumeShown;
    } cases[] = {
        {"HighQuality", true, true, false, true},
        {"MediumQuality", true, false, false, false},
        {"LowQuality", false, false, true, false},
        {"HighQuality", true, true, false, false},  // the volume stays hidden
    };
    ASSERT_TRUE(Click("OptionsButton"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Click(c.button));
        EXPECT_EQ(LightManger::allowShadow, c.shadows);
        EXPECT_EQ(CameraControl::hdr, c.hdr);
        EXPECT_EQ(MainmenuManager::particlOff, c.particlesOff);
        EXPECT_EQ(Motorcycle_Controller::particlOff, c.particlesOff);
        EXPECT_EQ(volume->activeSelf(), c.volumeShown);
        auto* chosen = Object(c.button)->GetComponent<engine::ui::Image>();
        EXPECT_EQ(chosen->color.r, Settings()->selected.r) << "the choice is marked";
        // Something else writes a switch: the next frame puts it back.
        LightManger::allowShadow = !c.shadows;
        Step();
        EXPECT_EQ(LightManger::allowShadow, c.shadows);
    }
    // The last button pressed was high, which is stored as 1.
    EXPECT_EQ(prefs().GetInt("Quality"), 1);
}

TEST_F(QualityTest, TheSettingsControlComesBackWhenNoOptionsScreenIsShowing) {
    LoadMenu();
    ASSERT_TRUE(Click("OptionsButton"));
    EXPECT_FALSE(Shown("OptionsButton")) << "hidden while the options are open";
    // Something closes the options without bringing the control back.
    menu->optionPanel->SetActive(false);
    menu->extraBack->SetActive(false);
    Step();
    EXPECT_TRUE(Shown("OptionsButton")) << "back within a frame";
}

}  // namespace
