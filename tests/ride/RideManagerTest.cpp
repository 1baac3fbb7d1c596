// The ride manager in a real ride scene: the set-up per game mode, pause and the back key, the
// restart and give-up confirmations, the camera switch, the pause panel's lock marks, watching
// to riding, and the double reward through the advertisement stand-in.
#include <gtest/gtest.h>

#include <functional>

#include "InApp/InterstitialAdExample.h"
#include "Localisation/LocalisationSystem.h"
#include "ServerCommunication/WebServices.h"
#include "bike/RideFixture.h"
#include "bike/SceneLookup.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "device/Settings.h"
#include "ride/FinishRules.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"
#include "ride/TimerScript.h"
#include "render/Camera.h"
#include "ui/UI.h"

namespace {

// Puts the game's static state in place, loads a ride scene, then drives it through named buttons,
// key presses or direct calls on the manager, and checks the objects shown, the statics and the
// active scene. Open comes first in each of these tests, because the scene reads the mode and run
// as it starts. Values that belong to a ride under way, such as the score, are set after Open.
// Statics outlive a scene load, so a test that opens several rides carries them from one to the
// next unless it resets them. The gpm pointer belongs to the ride Open loaded last and has to be
// looked up again after a reload.
class RideManagerTest : public RideTest {
protected:
    void Open(int mode, int runNo = 3, const char* scene = "scene1") {
        MainmenuManager::gameMode = mode;
        StoryModeScript::runNo = runNo;
        MainmenuManager::shopBikeSelected = 1;
        TimerScript::timeLeft = TimerScript::timeLeftMax = 60;  // as the launch sets it
        // The list is static and survives scene loads, so it is filled just when empty; repeated
        // Opens in one test do not pile up bikes.
        if (MainmenuManager::bikePurchaseList.empty()) MainmenuManager::bikePurchaseList.push_back(ShopRecord(0));
        engine::SceneManager::LoadScene(scene);
        // The frames let the load and the scene's own start run before the manager is looked up.
        Step(3, kFrame);
        gpm = FindSceneComponent<GamePlayManager>("GameplayManager");
        ASSERT_NE(gpm, nullptr);
    }
    // An object missing from the scene counts as not shown, and so does an active one under an
    // inactive parent. Checks that need the object's own flag use activeSelf() instead.
    static bool Shown(std::string_view name) {
        engine::GameObject* go = FindSceneObject(name);
        return go && go->activeInHierarchy();
    }
    // The object must exist in the loaded scene, since the lookup's result is used directly.
    static std::string Tag(std::string_view name) { return FindSceneObject(name)->tag(); }
    GamePlayManager* gpm = nullptr;
};

TEST_F(RideManagerTest, SetUpPerGameMode) {
    struct Case {
        int mode, runNo;
        // Null means that checkpont13 is the finish and none of the three checkpoints tested below
        // changes its tag.
        const char* finishAt;  // a checkpoint re-tagged as the finish, besides checkpont13
        // The timer and the map exclude each other, so one flag covers both; fullTrack tells
        // whether checkpont2 is still switched on.
        bool scoreBoard, timer, fullTrack;
    };
    // For example, mode 10 with run 14 must tag checkpont7 as "Finish", leave checkpont4 and
    // checkpont10 as "Checkpoint", and put the arch at checkpont7's x. Run 15 in the same mode
    // leaves all three alone, and the arch stands at checkpont13.
    const Case cases[] = {
        {10, 14, "checkpont7", true, false, true},  {10, 15, nullptr, true, false, true},
        {10, 16, "checkpont10", true, false, true}, {10, 24, "checkpont10", true, false, true},
        {10, 25, nullptr, true, false, true},       {-1, 0, nullptr, true, false, true},
        {12, 3, nullptr, false, false, true},       {1, 3, "checkpont4", false, false, false},
        {13, 3, "checkpont4", false, false, false},  {11, 3, nullptr, true, true, true},
        {52, 3, nullptr, true, true, true},         {21, 3, nullptr, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " run " << c.runNo);
        // Each row loads the scene anew, so a checkpoint re-tagged for one row must be back to
        // "Checkpoint" in the next.
        Open(c.mode, c.runNo);
        for (const char* cp : {"checkpont4", "checkpont7", "checkpont10"})
            EXPECT_EQ(Tag(cp), c.finishAt && std::string(cp) == c.finishAt ? "Finish" : "Checkpoint") << cp;
        EXPECT_EQ(Shown("score_board"), c.scoreBoard);
        EXPECT_EQ(Shown("timerBg"), c.timer);
        EXPECT_EQ(Shown("mapBg"), !c.timer);
        EXPECT_EQ(FindSceneObject("checkpont2")->activeSelf(), c.fullTrack);
        EXPECT_FLOAT_EQ(FindSceneObject("FinishArch")->transform()->position().x,
                        FindSceneObject(c.finishAt ? c.finishAt : "checkpont13")->transform()->position().x)
            << "the finish arch stands over the finish";
    }
}

TEST_F(RideManagerTest, ChallengeTutorialsAndTheWatchModes) {
    Open(12);
    EXPECT_TRUE(Shown("stoppi_tutorial"));
    ASSERT_TRUE(engine::ui::Click("NeverButton"));
    EXPECT_EQ(prefs().GetInt("stoppie_tutorial"), 1);
    EXPECT_FALSE(Shown("stoppi_tutorial"));
    EXPECT_TRUE(Shown("countdown"));
    // The refusal is kept in the preferences, not in the scene, so a fresh load has to find it
    // there.
    Open(12);
    EXPECT_FALSE(Shown("stoppi_tutorial")) << "not again once declined";

    Open(13);
    EXPECT_TRUE(Shown("do_the_best_crash_msg"));
    EXPECT_TRUE(Shown("crash_tutorial"));
    EXPECT_TRUE(Shown("crashChallengeObj"));
    EXPECT_FALSE(Shown("stoppie_bord"));
    // Enough frames to pass the 3 s for which the message stays.
    Step(200, kFrame);
    EXPECT_FALSE(Shown("do_the_best_crash_msg")) << "hidden 3 s later";

    Open(15);
    EXPECT_FALSE(Shown("PAUSE"));
    EXPECT_FALSE(Shown("SceenShare"));

    Open(14);
    EXPECT_FALSE(FindSceneObject("MCParent")->activeSelf());
    EXPECT_FALSE(gpm->mainCam->activeSelf());
    EXPECT_TRUE(Shown("ChallengerCanvas"));
    gpm->GamePause();  // no bike to ask: the panel still opens
    EXPECT_TRUE(Shown("PausePanel"));
    gpm->GameResume();
    // The click leads from watching (14) to riding (11); the frames that follow let the ride come
    // up with the bike's parent switched on.
    ASSERT_TRUE(engine::ui::Click("Run"));
    Step(3, kFrame);
    EXPECT_EQ(MainmenuManager::gameMode, 11) << "watching a challenger turns into his battle";
    EXPECT_TRUE(FindSceneObject("MCParent")->activeSelf());
}

TEST_F(RideManagerTest, PauseAndTheBackKey) {
    Open(10);
    // Set once the ride is running and before the pause, because the panel's score text is checked
    // against it.
    Motorcycle_Controller::score = 1234;
    ASSERT_TRUE(engine::ui::Click("PAUSE"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_FALSE(Shown("MainUI"));
    EXPECT_EQ(FindSceneComponent<engine::ui::Text>("score")->text, "1234");
    EXPECT_EQ(FindSceneComponent<engine::ui::Text>("completion_level")->text.back(), '%');
    ASSERT_TRUE(engine::ui::Click("ScoreTab"));
    EXPECT_FALSE(Shown("ScorePanel"));
    EXPECT_TRUE(Shown("SettingsPanel"));
    ASSERT_TRUE(engine::ui::Click("MusicToggle"));
    EXPECT_FALSE(MainmenuManager::musicOn);
    // The default of -1 tells a stored "off" (0) from a preference that was never written.
    EXPECT_EQ(prefs().GetInt("musicStatus", -1), 0);
    ASSERT_TRUE(engine::ui::Click("ResumeButton"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(Shown("MainUI"));

    // The back key pauses and resumes, with the grey look while paused.
    engine::input::Input::PressKey(engine::input::Key::Escape);
    // The key is held for one frame and then let go. Frames still run while the time scale is 0,
    // which is how the second press can be noticed during the pause.
    Step(1, kFrame);
    engine::input::Input::ReleaseKey(engine::input::Key::Escape);
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_TRUE(engine::render::Camera::main()->grayscale);
    // A frame with the key up separates the two presses, so the next one counts as new.
    Step(1, kFrame);
    engine::input::Input::PressKey(engine::input::Key::Escape);
    Step(1, kFrame);
    engine::input::Input::ReleaseKey(engine::input::Key::Escape);
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_EQ(engine::Time::timeScale(), 1);

    Open(15);
    engine::input::Input::PressKey(engine::input::Key::Escape);
    Step(1, kFrame);
    engine::input::Input::ReleaseKey(engine::input::Key::Escape);
    EXPECT_FALSE(Shown("PausePanel")) << "the back key does nothing in a tournament ride";
}

TEST_F(RideManagerTest, RestartResetsTheRideAndGivesTimedModesTheirTimer) {
    struct Case {
        int mode;
        float seconds;  // 0: the timer keeps its values
    };
    for (Case c : {Case{10, 0}, Case{15, 30}, Case{20, 20}, Case{52, 40}, Case{58, 50}, Case{11, 60}, Case{12, 0}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        // The count is static, so it goes back to zero for each row; one restart must then leave
        // it at 1.
        InterstitialAdExample::refreshAdCount = 0;
        Open(c.mode);
        // 7 differs from every length in the table, so it shows whether the restart set the timer.
        // Mode 15 must end with a maximum of 30 and timerStop lowered; mode 10 must keep 7 and
        // leave timerStop raised.
        TimerScript::timeLeft = TimerScript::timeLeftMax = 7;
        BodyTrigger::timerStop = true;
        Motorcycle_Controller::score = 900;
        Motorcycle_Controller::highCombo = 4;
        Motorcycle_Controller::reward = 3;
        BodyTrigger::checkPointFineshed = 500;
        gpm->GamePause();
        // The button just opens the question in place of the pause card; the restart itself
        // happens at ConfirmYes.
        ASSERT_TRUE(engine::ui::Click("RestartButton"));
        EXPECT_TRUE(Shown("ConfirmWindow"));
        EXPECT_FALSE(Shown("PauseCard"));
        EXPECT_EQ(FindSceneComponent<engine::ui::Text>("confirmationText")->text, LocalisationSystem::GetLocalisedString("try_later"));
        ASSERT_TRUE(engine::ui::Click("ConfirmYes"));
        EXPECT_EQ(engine::Time::timeScale(), 1);
        // No frame has run since the click, so these checks hold ConfirmYes to resetting the
        // statics itself, before the new scene starts.
        EXPECT_EQ(Motorcycle_Controller::score, 0);
        EXPECT_EQ(Motorcycle_Controller::highCombo, 0);
        EXPECT_EQ(Motorcycle_Controller::reward, 3) << "a restart keeps the reward";
        EXPECT_EQ(BodyTrigger::checkPointFineshed, BodyTrigger::kStartLine);
        EXPECT_EQ(TimerScript::timeLeftMax, c.seconds ? c.seconds : 7.0f);
        EXPECT_EQ(BodyTrigger::timerStop, c.seconds == 0);
        EXPECT_EQ(InterstitialAdExample::refreshAdCount, 1);
        Step(2, kFrame);
        // The manager is looked up afresh because gpm belongs to the scene the restart replaced.
        // ConfirmYes leaves no pending question in the new one.
        EXPECT_EQ(FindSceneComponent<GamePlayManager>("GameplayManager")->confirmId, -1) << "the scene was reloaded";
    }
}

TEST_F(RideManagerTest, GiveUpCountsTwiceAndLeavesForTheMenu) {
    Open(10);
    gpm->GamePause();
    ASSERT_TRUE(engine::ui::Click("GiveUpButton"));
    // Declining must bring the pause card back, so that the same button can be pressed again.
    ASSERT_TRUE(engine::ui::Click("ConfirmNo"));
    EXPECT_FALSE(Shown("ConfirmWindow"));
    EXPECT_TRUE(Shown("PauseCard"));
    ASSERT_TRUE(engine::ui::Click("GiveUpButton"));
    ASSERT_TRUE(engine::ui::Click("ConfirmYes"));
    // The whole sequence, one refusal and one acceptance, leaves 2, where a restart leaves 1.
    EXPECT_EQ(InterstitialAdExample::refreshAdCount, 2);
    // scnName holds the destination while "Loading" is the active scene in between.
    EXPECT_EQ(MainmenuManager::scnName, "Mainmenu");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Step(1, kFrame);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Loading");
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Mainmenu"; }));
    Step(5, kFrame);

    // The tutorial counts no ride.
    InterstitialAdExample::refreshAdCount = 0;
    Open(-1, 0);
    gpm->GiveUpConfirm();
    gpm->ConfirmYes();
    EXPECT_EQ(InterstitialAdExample::refreshAdCount, 0);
}

TEST_F(RideManagerTest, AWatchedRideGivenUpLeavesForTheMenu) {
    // The hidden bike of a watch mode never started: pause and the exit consult no controller,
    // so there is no wear of it to send.
    Motorcycle_Controller::startBikeHealth = -1;  // as a menu start leaves it
    Open(14);
    // With no controller to ask, the pause panel has to fall back to a completion of "0%".
    EXPECT_EQ(GamePlayManager::RideController(), nullptr);
    gpm->GamePause();
    EXPECT_EQ(FindSceneComponent<engine::ui::Text>("completion_level")->text, "0%");
    gpm->GiveUpConfirm();
    gpm->ConfirmYes();
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Mainmenu"; }, 300));
    EXPECT_FALSE(GamePlayManager::bikehealthSending);
}

TEST_F(RideManagerTest, EveryWayOutStartsTheNextRideAfresh) {
    struct Case {
        const char* way;
        std::function<void(GamePlayManager*)> leave;
    };
    const Case cases[] = {
        {"give up", [](GamePlayManager* g) { g->GiveUpConfirm(); g->ConfirmYes(); }},
        {"restart", [](GamePlayManager* g) { g->RetartConfirm(); g->ConfirmYes(); }},
        {"garage", [](GamePlayManager* g) { g->ToGarage(); }},
        {"tournament finish", [](GamePlayManager* g) { g->ButtonsAtOnlineFinish(5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Each way out begins from its own fresh ride, since the one before has already left the
        // scene.
        Open(51);  // a timed mode keeps the progress it finds at its start
        // Set after Open, so that a zero two frames after leaving comes from the way out and not
        // from this ride's start.
        Motorcycle_Controller::lastMapProgress = 0.4f;
        c.leave(gpm);
        Step(2, kFrame);
        EXPECT_EQ(Motorcycle_Controller::lastMapProgress, 0);
    }
    // A ride starts with no upload of an earlier one in flight.
    GamePlayManager::bikehealthSending = GamePlayManager::rewardBikeSending = true;
    // The flags were raised before this load, so it is the new ride's start that must lower them.
    Open(10);
    EXPECT_FALSE(GamePlayManager::bikehealthSending);
    EXPECT_FALSE(GamePlayManager::rewardBikeSending);
}

TEST_F(RideManagerTest, TheTournamentFinishWaitsNoLongerThanItsCap) {
    // The settings are global. The destructor puts them back even when a failed ASSERT returns
    // from the test early.
    struct Restore {
        engine::device::Settings was = engine::device::Settings::Current();
        ~Restore() { engine::device::Settings::SetCurrent(was); }
    } restore;
    auto settings = restore.was;
    settings.requestTimeoutSeconds = 1;  // the cap: this and a few seconds more
    engine::device::Settings::SetCurrent(settings);
    Open(15);
    // The summary stays unsent, which is what keeps the finish waiting.
    MainmenuManager::onlineRunInfo = "a run summary nobody sends";
    gpm->ButtonsAtOnlineFinish(2);
    Step(30, kFrame);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "scene1") << "it waits for the uploads first";
    // The 20000 frames are the test's own limit, set well beyond the wait's cap; the ride has to
    // leave by itself before then.
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Mainmenu"; }, 20000));
    // The player learns of the lost result through the notice left for the menu.
    EXPECT_EQ(CheckNotification::notiMsg, LocalisationSystem::GetLocalisedString("ride_not_saved_notice"));
}

TEST_F(RideManagerTest, CameraSwitchAndPauseLocks) {
    Open(10, 9);
    // The ride's views are the camera control's; the switch steps whatever three objects it holds.
    for (size_t k = 0; k < 3; ++k) {
        gpm->switchedCams[k] = engine::GameObject::Create("view" + std::to_string(k));
        gpm->switchedCams[k]->SetActive(k == 0);
    }
    engine::GameObject* main = gpm->switchedCams[0].get();
    // The index runs 1, 2, 0, and after each step exactly the view at that index is active; the
    // third step wraps round to the first view.
    for (int i = 1; i <= 3; ++i) {
        gpm->SwitchCams();
        EXPECT_EQ(gpm->camIndex, i % 3);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(gpm->switchedCams[static_cast<size_t>(k)]->activeSelf(), k == i % 3);
    }
    EXPECT_TRUE(main->activeSelf());

    // Run 9 opens the first five story replays, no challenger beaten the first challenger's.
    auto locked = [](const std::string& entry) { return FindSceneObject(entry)->transform()->Find("Locked")->gameObject()->activeSelf(); };
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(locked("watch_run" + std::to_string(i))) << i;
    EXPECT_FALSE(locked("watch_challenge0"));
    EXPECT_TRUE(locked("watch_challenge1"));
    Open(10, 0);
    EXPECT_FALSE(locked("watch_run0"));
    EXPECT_TRUE(locked("watch_run1"));
    // Each of the twenty challengers has its entry, opened as they are beaten.
    MainmenuManager::chalengeComplete = 12;
    // The count is set before the load because the marks are worked out without opening the panel.
    // With 12 beaten, entries 0 to 12 are open, the last being the next challenger, and 13 to 19
    // are locked.
    Open(10, 9);
    for (int j = 0; j < 20; ++j) {
        ASSERT_NE(FindSceneObject("watch_challenge" + std::to_string(j)), nullptr) << j;
        EXPECT_EQ(locked("watch_challenge" + std::to_string(j)), j > 12) << j;
    }
}

TEST_F(RideManagerTest, TheDoubleRewardAdvertisementDoublesWhatIsUploaded) {
    // The key goes into the upload's signature, so it must be known here for the expected hash to
    // be computed.
    WebServices::secretkey = "K";
    MainmenuManager::cash = 100;
    Open(10, 3);
    Motorcycle_Controller::score = 1750;  // doubled by the run: 3500 pays 14
    // Raising this flag is what ends the ride; the frames after it let the controller work out the
    // reward and show the finish.
    BodyTrigger::runEnd = true;
    Step(5, kFrame);
    auto* mc = GamePlayManager::RideController();
    ASSERT_TRUE(mc->finishYet);
    ASSERT_EQ(Motorcycle_Controller::reward, 14);
    ASSERT_TRUE(Shown("DoubleCoinButton"));
    ASSERT_TRUE(engine::ui::Click("DoubleCoinButton"));
    EXPECT_EQ(engine::Time::timeScale(), 0) << "held while the advertisement loads";
    Step(5, kFrame);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The reward goes from 14 to 28 and the score from 3500 to 7000. The cash to send is the 100
    // in the wallet plus the full 28, so 128.
    EXPECT_EQ(Motorcycle_Controller::reward, 28);
    EXPECT_EQ(Motorcycle_Controller::score, 7000);
    EXPECT_EQ(mc->cashForSend, 128);
    // The signature covers the cash and the score, so it has to be made again from the doubled
    // values.
    EXPECT_EQ(mc->hashString, FinishRules::StorySignature(128, 7000, 10, "K", 0));
    EXPECT_FALSE(Shown("DoubleCoinButton"));
    EXPECT_TRUE(Shown("x2_text"));
    // The label shows the 14 that was added, not the new total of 28.
    EXPECT_EQ(FindSceneComponent<engine::ui::Text>("x2_text")->text, "$14");
}

TEST_F(RideManagerTest, TheLongTrickIsBankedOnceWhenItEnds) {
    Open(54);
    auto* mc = GamePlayManager::RideController();
    ASSERT_NE(mc, nullptr);
    // While trickChange equals the number passed to LongestXtrick, the trick is still going on.
    mc->trickChange = 2;
    mc->trickStratPoint = 10;
    // Each call replaces the running length instead of adding to it: 40, 90 and 130 less the start
    // at 10 give 30, 80 and then 120.
    for (int to : {40, 90, 130}) {
        mc->trickToPoint = to;
        mc->LongestXtrick(2);
    }
    EXPECT_EQ(mc->eventTempScore, 120);
    EXPECT_EQ(Motorcycle_Controller::eventHighScore, 0) << "nothing is banked while the trick lasts";
    // The trick no longer matches, so the first call banks the 120 and clears the running length.
    // The second call then finds nothing left to add, and the total stays at 120.
    mc->trickChange = -1;
    mc->LongestXtrick(2);
    mc->LongestXtrick(2);
    EXPECT_EQ(Motorcycle_Controller::eventHighScore, 120);
    EXPECT_EQ(mc->eventTottalScore, 120) << "banked once";
    EXPECT_EQ(mc->eventTempScore, 0);
}

// NextScene is called with plain values, so this test needs neither the ride fixture nor a scene.
TEST(StoryStepTest, NextSceneByRun) {
    struct Case {
        int run;
        bool seen;
        std::string scene;
    };
    // Run 1 leads to its conversation until that has been seen, then to the menu. Run 4 goes to
    // "tobran" even with seen set, and runs without a step of their own, the negative one
    // included, fall back to the menu.
    for (const Case& c : {Case{0, false, "Mainmenu"}, Case{1, false, "verrin_conv"}, Case{1, true, "Mainmenu"},
                          Case{4, true, "tobran"}, Case{5, false, "Mainmenu"}, Case{-2, false, "Mainmenu"}})
        EXPECT_EQ(StoryModeScript::NextScene(c.run, c.seen), c.scene) << "run " << c.run;
}

}  // namespace
