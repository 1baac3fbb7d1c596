// Ride launches from the menu: the map of each story run, what each challenge step sets, the
// checks on the bike, and that the map opens through "Loading" with the mode set.
#include "MenuSceneFixture.h"
#include "bike/BgMusicController.h"
#include "bike/Motorcycle_Controller.h"
#include "menu/LaunchRules.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"
#include "ride/StoryModeScript.h"
#include "ride/TimerScript.h"

namespace {

// Checks ride launches from the pure rules up to the opened map. The rule tests call StoryMapFor
// and RideAllowed directly; the others load the menu, set statics such as the game mode and the
// bike's wear, call a launch method and step until the scene change is over. A launch sets its
// mode and targets in statics, then hands the map name over through "Loading"; free roam skips
// that scene. A refused launch stays in "Mainmenu", so the tests tell refusals apart by popups,
// notices and whether the mode had already changed.
TEST(LaunchRules, StoryRunsOpenTheirMaps) {
    struct Case {
        int run, chopperSteps;
        const char* map;
    } cases[] = {
        {0, 0, "scene1"},  {1, 0, "scene2"},  {2, 0, "scene1"}, {3, 0, "scene2"}, {4, 0, "scene1"},
        {5, 0, "scene1"},  {6, 0, "scene2"},  {7, 0, "scene3"}, {8, 0, "scene4"}, {9, 2, "scene1"},
        {9, 3, "scene6"},  {10, 3, "scene1"}, {12, 0, "scene3"}, {13, 0, "scene4"}, {154, 9, "scene6"},
    };
    // From run 5 on the rows repeat every five runs: 7 and 12 open scene3, 8 and 13 scene4. Run 9
    // opens scene6 only once three chopper steps are done, and scene1 with two.
    for (const auto& c : cases) EXPECT_EQ(StoryMapFor(c.run, c.chopperSteps), c.map) << "run " << c.run;
}

// bikeHealth counts wear upwards: 0 is fresh, 0.99 may still be ridden and 1 is worn out. A rental
// number above 0 lifts both the wear and the service check, while a missing bike without a rental
// is refused.
TEST(LaunchRules, ABikeMayBeRiddenWhenNotWornOutNorInServiceOrWhenRented) {
    BikeObject fresh, worn, serviced, almost;
    worn.bikeHealth = 1;
    serviced.bikeServiceTime = 30;
    almost.bikeHealth = 0.99f;
    EXPECT_TRUE(RideAllowed(&fresh, 0));
    EXPECT_TRUE(RideAllowed(&almost, 0));
    EXPECT_FALSE(RideAllowed(&worn, 0));
    EXPECT_FALSE(RideAllowed(&serviced, 0));
    EXPECT_TRUE(RideAllowed(&worn, 2));
    EXPECT_TRUE(RideAllowed(&serviced, 1));
    EXPECT_FALSE(RideAllowed(nullptr, 0));
}

class LaunchTest : public MenuSceneTest {
protected:
    // The menu with the story panel open, so the owned bike is the one a ride takes.
    void Menu() {
        // Engine objects and static class state are cleared separately, and both have to go before
        // LoadMenu, or a table row would start with the mode, bike and music left by the row
        // before.
        engine::Engine::Reset();
        ResetAllClassState();
        LoadMenu();
        ASSERT_TRUE(Click("StoryButton"));
        ASSERT_TRUE(Shown(menu->storyPanel));
    }
    // Refers to the first owned bike itself, so tests change its wear or type in place after
    // Menu() has run.
    BikeObject& Bike() { return *MainmenuManager::bikePurchaseList[0]; }
    std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
    // Lets a requested scene change happen ("Loading", then the map).
    void Travel() { Step(10); }
};

TEST_F(LaunchTest, ChallengeSeriesStepsSetTheirTargetsTimersAndMaps) {
    struct Case {
        int id;
        int challengersBeaten;
        int challengerScore, stoppie, combo;
        float timer;
        const char* scene;  // "" none opens
        bool popup;
    } cases[] = {
        {20, 13, -1, -1, -1, 20, "scene5", false},
        {20, 12, -1, -1, -1, -1, "", true},
        {30, 0, -1, -1, -1, 20, "scene5", false},
        {22, 0, -1, 200, -1, -1, "scene4", false},
        {32, 0, -1, 230, -1, -1, "scene4", false},
        {24, 0, 50000, -1, -1, 40, "scene3", false},
        {34, 0, 100000, -1, -1, 40, "scene3", false},
        {47, 0, 25000, 60, -1, 40, "", false},
        {48, 0, 20000, 40, 6, 40, "", false},
        {49, 0, 10000, 10, -1, 40, "", false},
        {50, 0, 10000, -1, 2, -1, "", false},
        {52, 0, -1, 30, 4, 40, "", false},
        {55, 0, -1, 100, 7, -1, "", false},
        {56, 0, -1, 100, 9, -1, "", false},
        {57, 0, -1, 70, 10, 60, "", false},
        {58, 0, -1, 150, 11, 50, "", false},
        {21, 0, -1, -1, -1, -1, "", false},
        {54, 0, -1, -1, -1, -1, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("challenge " + std::to_string(c.id));
        // A row may leave for a ride map, so the menu is loaded afresh for each one, and the
        // values below are set after that because Menu() resets them.
        Menu();
        MainmenuManager::chalengeComplete = c.challengersBeaten;
        // No row expects -1 as a real target, so a value still at -1 shows that the step left it
        // alone.
        MainmenuManager::challengerScore = MainmenuManager::challengingtStoppieScore = MainmenuManager::beatCombo = -1;
        MainmenuManager::crashCount = 7;
        TimerScript::timeLeftMax = TimerScript::timeLeft = -1;
        int music = BgMusicController::audioStaticIndex;
        menu->GoToChallengeSeries(c.id);
        // The mode is set even when the step is refused: challenge 20 with 12 challengers beaten
        // shows the popup and opens no map, yet gameMode becomes 20. With 13 beaten the same step
        // opens scene5.
        EXPECT_EQ(MainmenuManager::gameMode, c.id);
        EXPECT_EQ(MainmenuManager::challengerScore, c.challengerScore);
        EXPECT_EQ(MainmenuManager::challengingtStoppieScore, c.stoppie);
        EXPECT_EQ(MainmenuManager::beatCombo, c.combo);
        // The listed steps from 47 to 58 start with no crashes, apart from 54, which like the
        // lower ids keeps the 7 set above.
        EXPECT_EQ(MainmenuManager::crashCount, c.id >= 47 && c.id <= 58 && c.id != 54 ? 0 : 7);
        EXPECT_FLOAT_EQ(TimerScript::timeLeftMax, c.timer);
        EXPECT_FLOAT_EQ(TimerScript::timeLeft, c.timer);
        EXPECT_EQ(BgMusicController::audioStaticIndex, music + 1) << "every row moves the music on";
        EXPECT_EQ(Shown(menu->notUnlockedPopup), c.popup);
        Travel();
        // An empty scene means that the menu stays. Steps from 47 up only set their targets here;
        // their map opens through LetsGoToChallenge, tested next.
        EXPECT_EQ(Scene(), *c.scene ? c.scene : "Mainmenu");
    }
}

TEST_F(LaunchTest, TheSecondSeriesStartControlOpensTheStepsMap) {
    struct Case {
        int mode, bikeType;
        const char* scene;
        const char* notice;
    } cases[] = {
        {47, 1, "scene3", ""}, {49, 1, "scene3", ""}, {50, 1, "scene4", ""}, {58, 1, "scene4", ""},
        {55, 1, "scene6", ""}, {57, 0, "scene6", ""}, {57, 3, "scene6", ""}, {57, 1, "Mainmenu", "USE BIKE UNDER 400cc "},
        {20, 1, "Mainmenu", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " bike " + std::to_string(c.bikeType));
        Menu();
        // The bike type matters for mode 57: types 0 and 3 get scene6, type 1 gets the notice and
        // stays. In mode 47 type 1 rides as usual.
        Bike().bikeTypeNo = c.bikeType;
        // Set directly in place of the GoToChallengeSeries call that picks the step, so only the
        // second control is under test. Mode 20 has no map here and is ignored without a notice.
        MainmenuManager::gameMode = c.mode;
        menu->LetsGoToChallenge();
        EXPECT_EQ(CheckNotification::notiMsg, c.notice);
        Travel();
        EXPECT_EQ(Scene(), c.scene);
    }
}

TEST_F(LaunchTest, AWornOutBikeRefusesTheSeries) {
    Menu();
    Bike().bikeHealth = 1;
    MainmenuManager::gameMode = 0;
    menu->GoToChallengeSeries(30);
    EXPECT_EQ(analytics_manager::errorCode, 23);
    EXPECT_FALSE(CheckNotification::notiMsg.empty());
    // The series checks the bike first and leaves the mode at 0. The story ride below works the
    // other way round and has set mode 10 by the time it refuses.
    EXPECT_EQ(MainmenuManager::gameMode, 0) << "refused before the mode is set";
    Travel();
    EXPECT_EQ(Scene(), "Mainmenu");
}

TEST_F(LaunchTest, TheStoryRideChecksTheBikeAfterSettingTheMode) {
    struct Case {
        const char* what;
        float health;
        double serviceTime;
        int rented;
        const char* scene;
        bool rentOffer, servicePopup;
    } cases[] = {
        {"fresh bike", 0, 0, 0, "scene1", false, false},
        {"in service", 0, 120, 0, "Mainmenu", true, false},
        {"worn out", 1, 0, 0, "Mainmenu", false, true},
        {"worn out but rented", 1, 0, 1, "scene1", false, false},
        {"in service but rented", 0, 120, 2, "scene1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Menu();
        Bike().bikeHealth = c.health;
        Bike().bikeServiceTime = c.serviceTime;
        MainmenuManager::rentedBike = c.rented;
        Motorcycle_Controller::tutSteps = 5;
        int music = BgMusicController::audioStaticIndex;
        // engine::ui::Click is used here because the fixture's own Click lets the scene change go
        // through, which would bring in the ride map's music before the index is read.
        ASSERT_TRUE(engine::ui::Click("StoryRideButton"));
        // Before the ride map's music player arrives and draws a track of its own.
        EXPECT_EQ(BgMusicController::audioStaticIndex, music + 1);
        Settle();
        // Expected for refused rows too, since the bike is checked after the mode and the tutorial
        // steps are set.
        EXPECT_EQ(MainmenuManager::gameMode, 10);
        EXPECT_EQ(Motorcycle_Controller::tutSteps, 0) << "run 0 starts the tutorial steps over";
        EXPECT_EQ(Scene(), c.scene);
        // The popups belong to the menu scene and are gone once a ride map has opened. In the rows
        // that stay, a bike in service brings the rent offer and a worn-out one the service popup.
        if (menu) {
            EXPECT_EQ(Shown(menu->dialogBox), c.rentOffer);
            EXPECT_EQ(Shown(menu->bike_need_service_popup), c.servicePopup);
        }
    }
}

TEST_F(LaunchTest, TheStoryRideMapFollowsTheRunAndFreeRoamOpensDirectly) {
    Menu();
    // Run 8 gives scene4, as in the StoryMapFor table.
    StoryModeScript::runNo = 8;
    Motorcycle_Controller::tutSteps = 5;
    menu->StoryMode();
    EXPECT_EQ(Motorcycle_Controller::tutSteps, 5) << "only run 0 resets the tutorial";
    EXPECT_EQ(MainmenuManager::scnName, "scene4");
    // The name is set at once, but the scene changes on the next frame: one step reaches
    // "Loading", and the map needs the steps in Travel.
    Step();
    EXPECT_EQ(Scene(), "Loading");
    Travel();
    EXPECT_EQ(Scene(), "scene4");

    Menu();
    menu->FreeRoamButton();
    Step();
    EXPECT_EQ(Scene(), "FreeRoam") << "build index 14, without the loading scene";
    EXPECT_EQ(MainmenuManager::gameMode, 10);
}

TEST_F(LaunchTest, ChallengerAndStoppieLaunches) {
    Menu();
    // The panel shows the challenger after those already beaten, so 7 beaten goes with "#8".
    MainmenuManager::chalengeComplete = 7;
    menu->challengerPanelText->text = "#8";
    menu->AcceptChallenge();
    EXPECT_EQ(MainmenuManager::gameMode, 14);
    EXPECT_EQ(MainmenuManager::challengerScore, 30000);
    Travel();
    EXPECT_EQ(Scene(), "scene3");

    Menu();
    // The panel's text picks the launch: this title gives mode 13, while a number gives the
    // challenger mode 14.
    menu->challengerPanelText->text = "THE CRASH TEST";
    menu->AcceptChallenge();
    EXPECT_EQ(MainmenuManager::gameMode, 13);

    Menu();
    MainmenuManager::chalengeComplete = 19;  // every challenger beaten
    menu->challengerPanelText->text = "#20";
    menu->AcceptChallenge();
    // With 19 beaten there is no challenger left, so "#20" changes neither the mode nor the scene.
    EXPECT_EQ(MainmenuManager::gameMode, 0);
    Travel();
    EXPECT_EQ(Scene(), "Mainmenu");

    struct Stoppie {
        const char* what;
        int gyro;
        bool refilling;
        float health;
        const char* scene;
        bool gyroMsg;
    } stoppies[] = {
        {"ready", 50, false, 0, "scene4", false},
        {"gyro empty", 0, false, 0, "Mainmenu", true},
        {"refilling", 50, true, 0, "Mainmenu", false},
        {"worn out", 50, false, 1, "Mainmenu", false},
    };
    for (const auto& s : stoppies) {
        SCOPED_TRACE(s.what);
        Menu();
        menu->StoppiChallengePanelSelect();
        Settle();
        // Set only after the panel has opened and settled, so that AcceptStoppiChallenge sees
        // these values and not the ones from opening the panel.
        MainmenuManager::gyroValue = s.gyro;
        Bike().bikeHealth = s.health;
        menu->refill_wait->SetActive(s.refilling);
        menu->AcceptStoppiChallenge();
        // Only an empty gyro brings this message; a running refill refuses without it.
        EXPECT_EQ(Shown(menu->gyroMsg), s.gyroMsg);
        // The story ride's rent offer stays closed here, even for the worn-out bike, which gets a
        // notice instead.
        EXPECT_EQ(Shown(menu->dialogBox), false);
        if (s.health >= 1) {
            EXPECT_FALSE(CheckNotification::notiMsg.empty()) << "the bike needs its service";
        }
        Travel();
        EXPECT_EQ(Scene(), s.scene);
        if (std::string(s.scene) == "scene4") {
            EXPECT_EQ(MainmenuManager::gameMode, 12);
        }
    }
}

TEST_F(LaunchTest, TutorialsAndQuickRides) {
    Menu();
    menu->Tutorial(1);
    EXPECT_EQ(MainmenuManager::gameMode, -1);
    EXPECT_EQ(Motorcycle_Controller::tutSteps, 1);
    EXPECT_EQ(Motorcycle_Controller::tutorial_mode, 1);
    Travel();
    EXPECT_EQ(Scene(), "scene1");

    Menu();
    // Set to 3 so that the drop to 0 shows Tutorial(0) starting the stages over.
    Motorcycle_Controller::tutorial_stages_completed = 3;
    menu->Tutorial(0);
    EXPECT_EQ(Motorcycle_Controller::tutorial_mode, 0);
    EXPECT_EQ(Motorcycle_Controller::tutorial_stages_completed, 0);

    // The quick ride as the player picks it.
    Menu();
    // Menu() leaves the story panel open, so the test goes back first to reach the quick ride
    // control.
    menu->BackButton(1);
    Settle();
    ASSERT_TRUE(Click("QuickRideButton"));
    // Opening the quick ride sets mode 0; the mode picked later has to last through the launch,
    // which is why it is checked again in the ride scene.
    EXPECT_EQ(MainmenuManager::gameMode, 0);
    ASSERT_TRUE(Click("QuickSpotTab"));
    ASSERT_TRUE(Click("MapButton2"));
    ASSERT_TRUE(Click("QuickModeTab"));
    ASSERT_TRUE(Click("ModeButton2"));
    EXPECT_EQ(MainmenuManager::gameMode, 2);
    ASSERT_TRUE(Click("QuickGoButton"));
    EXPECT_EQ(Scene(), "scene2");
    EXPECT_EQ(MainmenuManager::gameMode, 2);

    Menu();
    menu->scenLoadNo = 3;
    int music = BgMusicController::audioStaticIndex;
    menu->LoadScene();
    // The ride ends in the scene it started from, so the music index is what shows that LoadScene
    // ran.
    EXPECT_EQ(BgMusicController::audioStaticIndex, music + 1);
    Travel();
    EXPECT_EQ(Scene(), "Mainmenu");
}

TEST_F(LaunchTest, TheStoryMapAndTheGarage) {
    Menu();
    StoryModeScript::runNo = 26;
    menu->ContinueButton();
    Settle();
    EXPECT_TRUE(Shown(menu->easyLevelOverWarning));
    EXPECT_TRUE(Shown(menu->storyProgressPanel));
    EXPECT_FALSE(Shown(menu->storyPanel));

    Menu();
    StoryModeScript::runNo = 151;
    MainmenuManager::chalengeComplete = 19;
    menu->ContinueButton();
    // With 151 runs and 19 challengers done, ContinueButton skips the progress panel that run 26
    // opens and launches the story ride, seen by its mode 10.
    EXPECT_EQ(MainmenuManager::gameMode, 10) << "nothing left on the map: the next run starts";
    EXPECT_FALSE(Shown(menu->storyProgressPanel));

    Menu();
    ASSERT_TRUE(Click("StoryGarageButton"));
    EXPECT_TRUE(MainmenuManager::willBackToStory);
    EXPECT_EQ(MainmenuManager::scnName, "Garage");
    EXPECT_EQ(Scene(), "Garage");
    // Until the garage comes, its screen leads back to the story panel.
    ASSERT_TRUE(Click("BackButton"));
    EXPECT_EQ(Scene(), "Mainmenu");
    // Coming back loads a new menu, so the fixture's pointer has to be taken again before its
    // panels are read.
    menu = MainmenuManager::Instance;
    Settle();
    EXPECT_TRUE(Shown(menu->storyPanel));

    Menu();
    Bike().bikeHealth = 1;
    ASSERT_TRUE(Click("StoryRideButton"));
    ASSERT_TRUE(Shown(menu->bike_need_service_popup));
    ASSERT_TRUE(Click("LeftButton"));  // fix now
    // The flag tells the garage that the visit is for a service; the plain garage button above
    // sets willBackToStory.
    EXPECT_TRUE(MainmenuManager::is_call_to_service);
    EXPECT_EQ(Scene(), "Garage");
}

}  // namespace
