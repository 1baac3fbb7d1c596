// The menu start-up: what each stored setting and one-shot flag opens, the panel a returning ride
// asked for, the sign-in it starts, and the steps that wait for the server clock.
#include <cstdlib>
#include <optional>

#include "MenuSceneFixture.h"
#include "InApp/FreeRewards.h"
#include "bike/BgMusicController.h"
#include "bike/Motorcycle_Controller.h"
#include "device/Device.h"
#include "events/LeaderBoard.h"
#include "menu/LowAndHighSettings.h"
#include "menu/TimeChecker.h"
#include "ride/DisableSafeMode.h"
#include "ride/StoryModeScript.h"
#include "store/EncryptedPreferences.h"

namespace {

using engine::DateTime;

// Starts the menu over and over with different stored settings and static flags, and checks which
// panels, popups and sign-in steps come up. Settings live in the preferences, while return
// requests and run numbers are statics that outlast an engine reset, so a test fills both before
// Restart. Start-up runs in two parts: most of it happens at load, but safe mode, the ads and the
// refill cooldown wait for TimeChecker::timeNow. Tests that need the second part set this fixed
// server time.
const DateTime kServerNow = DateTime::FromCivil(2025, 7, 4, 18, 5, 9);

class StartUpTest : public MenuSceneTest {
protected:
    // LC_ALL belongs to the whole process, so it is put back before the base class tears down, or
    // later tests would run in the last locale tried.
    void TearDown() override {
        if (savedLocale) setenv("LC_ALL", savedLocale->c_str(), 1);
        else unsetenv("LC_ALL");
        MenuSceneTest::TearDown();
    }
    void SetLocale(const char* locale) {
        // Saved on the first call only; a second save in the same test would store a locale the
        // test itself had set.
        if (!savedLocale) {
            const char* now = std::getenv("LC_ALL");
            savedLocale = now ? now : "";
        }
        setenv("LC_ALL", locale, 1);
    }
    // A fresh process on the same device, then the menu (signed in unless asked otherwise).
    void Restart(bool signedIn = true) {
        // Static class state is deliberately left alone here, so flags set before the call reach
        // the new menu. A test that wants a clean start calls ResetAllClassState first and then
        // sets its values.
        engine::Engine::Reset();
        LoadMenu(signedIn);
    }
    std::optional<std::string> savedLocale;
};

TEST_F(StartUpTest, TheLanguageWindowAsksUntilTheDevicesLanguageIsChosen) {
    struct Case {
        const char* locale;
        int stored;
        bool asks;
    } cases[] = {
        {"fr_FR.UTF-8", 0, true}, {"fr_FR.UTF-8", 2, true}, {"fr_FR.UTF-8", 1, false},
        {"pt_BR.UTF-8", 0, true}, {"pt_PT.UTF-8", 2, false}, {"en_GB.UTF-8", 1, false}, {"C", 0, false},
    };
    for (const auto& c : cases) {
        // French is settled by a stored 1 and asks again at 0 or 2, while pt_PT accepts 2. The
        // plain "C" locale does not ask even with nothing chosen.
        SCOPED_TRACE(std::string(c.locale) + " with Language " + std::to_string(c.stored));
        SetLocale(c.locale);
        ResetAllClassState();
        prefs().SetInt("Language", c.stored);
        Restart();
        EXPECT_EQ(Shown(menu->ChangeLanguageWindow), c.asks);
    }
}

TEST_F(StartUpTest, OneShotPopupsFollowTheRunAndTheStoredFlags) {
    struct Case {
        const char* what;
        // Registration status decides when the request comes: 2 asks on multiples of 8, such as
        // runs 0 and 16, 1 asks at run 3, and 3 is registered and is not asked.
        int run, regStatus, seriesDone;
        std::vector<std::pair<const char*, int>> stored;
        std::vector<const char*> shown;
        // The series prizes share one counter that moves 0, 1, 2. Six steps show the second prize
        // only from 1, so with the first never shown the counter stays at 0 and nothing opens.
        std::vector<std::pair<const char*, int>> storedAfter;
    } cases[] = {
        {"nothing due", 1, 0, 0, {}, {}, {}},
        {"run 0 is a multiple of 8", 0, 2, 0, {}, {"regRequest"}, {}},
        {"run 16 after not now", 16, 2, 0, {}, {"regRequest"}, {}},
        {"run 3 as a guest", 3, 1, 0, {}, {"regRequest"}, {}},
        {"run 3 registered", 3, 3, 0, {}, {}, {}},
        {"run 25 asks for a rating", 25, 3, 0, {}, {"rateUs"}, {{"rateusInterval", 25}}},
        {"run 25 asked already", 25, 3, 0, {{"rateusInterval", 25}}, {}, {}},
        {"run 25 rated", 25, 3, 0, {{"rateus", 1}}, {}, {}},
        {"run 26 unlocks a bike", 26, 3, 0, {}, {"unlockBikeVudi"}, {{"ShownVudi", 1}}},
        {"run 26 shown before", 26, 3, 0, {{"ShownVudi", 1}}, {}, {}},
        {"run 61 unlocks the other", 61, 3, 0, {}, {"unlockBikeAr"}, {{"ShownAr", 1}}},
        {"three series steps", 1, 3, 3, {}, {"quadWin"}, {{"WinBikeShow", 1}}},
        {"six series steps", 1, 3, 6, {{"WinBikeShow", 1}}, {"ve1vWin"}, {{"WinBikeShow", 2}}},
        {"six steps, first prize never shown", 1, 3, 6, {}, {}, {{"WinBikeShow", 0}}},
    };
    const char* popups[] = {"regRequest", "rateUs", "unlockBikeVudi", "unlockBikeAr", "quadWin", "ve1vWin"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAllClassState();
        // Without this a one-shot flag such as ShownVudi from an earlier row would hold back the
        // popup in a later one.
        prefs().DeleteAll();
        StoryModeScript::runNo = c.run;
        MainmenuManager::challengeSeriesCompleted = c.seriesDone;
        prefs().SetInt("RegStatus", c.regStatus);
        for (auto [key, value] : c.stored) prefs().SetInt(key, value);
        Restart();
        // Goes through all six popups, so one that opens when it should not fails the row as well.
        for (const char* popup : popups) {
            bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* s) { return std::string(s) == popup; }) !=
                            c.shown.end();
            EXPECT_EQ(Shown(popup), expected) << popup;
        }
        // The default of 0 lets a key that was never written count as 0, which the last row relies
        // on.
        for (auto [key, value] : c.storedAfter) EXPECT_EQ(prefs().GetInt(key, 0), value) << key;
    }
}

TEST_F(StartUpTest, SettingsAndPlayerStateAtEveryStart) {
    // The stored numbers do not all point the same way: SoundStatus 1 means muted, musicStatus 0
    // means no music, and leaderBoardOff 0 means the board is on.
    prefs().SetInt("SoundStatus", 1);
    prefs().SetInt("musicStatus", 0);
    prefs().SetInt("leaderBoardOff", 0);
    prefs().SetString("NextTime", "7/4/2025 6:30:00 PM");
    MainmenuManager::energy = 3;
    MainmenuManager::storyModeBike = -2;
    MainmenuManager::gameMode = 12;
    MainmenuManager::beginerReward = true;
    MainmenuManager::particlOff = true;  // switched off at an earlier menu visit of this run
    // Marks high as already applied, so that the quality settings do not turn the particles back
    // on before the toggle is checked.
    LowAndHighSettings::particlesAppliedFor = Quality::High;
    LoadMenu();
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(prefs().GetInt("OldSound", -1), 0);
    EXPECT_FALSE(menu->button_audio->enabled());
    EXPECT_FALSE(menu->start_button_audio->enabled());
    EXPECT_FALSE(menu->SoundToggle->isOn());
    EXPECT_FALSE(menu->MusicToggle->isOn());
    EXPECT_FALSE(menu->ParticleToggle->isOn());
    EXPECT_TRUE(menu->LeaderBoardToggle->isOn());
    EXPECT_FALSE(MainmenuManager::musicOn);
    EXPECT_EQ(LeaderBoard::leaderboardID, engine::device::Settings::Current().leaderboardId);
    EXPECT_EQ(menu->tempTime, "7/4/2025 6:30:00 PM");
    EXPECT_EQ(menu->tempTournamentTime, "00:00:00");
    EXPECT_FALSE(menu->Energyfilled->activeSelf());
    EXPECT_TRUE(menu->optionClaim->activeSelf());
    // A story bike of -2 is not valid and is brought back to 0.
    EXPECT_EQ(MainmenuManager::storyModeBike, 0);
    EXPECT_EQ(MainmenuManager::gameMode, 0);
    EXPECT_TRUE(BeginnerFreeCash::rewardable);
    // The flag is used up at start-up whether or not the bonus is given, as the second half of the
    // test shows.
    EXPECT_FALSE(MainmenuManager::beginerReward);
    // The start-up's forced track check: outside a ride the player starts no track without it.
    auto* music = engine::GameObject::Find("BGMusic")->GetComponent<BgMusicController>();
    EXPECT_TRUE(BgMusicController::mainmenuLoaded || music->curruntAudio->isPlaying());
    EXPECT_FLOAT_EQ(Motorcycle_Controller::startBikeHealth, -1);
    EXPECT_TRUE(MainmenuManager::shadowOff);
    // The two lists are read side by side by index, so their lengths have to match.
    EXPECT_EQ(menu->badges.size(), menu->badgeNames.size());
    EXPECT_TRUE(engine::device::Device::screenKeptAwake());

    // A pending tournament return keeps the beginner bonus back.
    ResetAllClassState();
    MainmenuManager::beginerReward = true;
    MainmenuManager::willBackToOnline = 1;
    Restart();
    EXPECT_FALSE(BeginnerFreeCash::rewardable);
    EXPECT_FALSE(MainmenuManager::beginerReward);
}

TEST_F(StartUpTest, TheOldSoundRowFlipsTheStoredEngineAndLightsItsSwitch) {
    LoadMenu();
    ASSERT_TRUE(Click("OptionsButton"));
    auto alpha = [this](const char* name) { return Object(name)->GetComponent<engine::ui::Image>()->color.a; };
    EXPECT_EQ(alpha("OldSoundOn"), 0);
    EXPECT_EQ(alpha("OldSoundOff"), 1);
    // Starts from the stored 0, so the first click gives 1 and the second goes back to 0. The
    // alpha of each image follows: the chosen side is 1, the other 0.
    for (int expected : {1, 0}) {
        ASSERT_TRUE(Click("OldSoundButton"));
        EXPECT_EQ(prefs().GetInt("OldSound"), expected);
        EXPECT_EQ(alpha("OldSoundOn"), expected);
        EXPECT_EQ(alpha("OldSoundOff"), 1 - expected);
    }
}

TEST_F(StartUpTest, AReturningRideReopensTheFirstPanelItAskedFor) {
    // Story and tournament both asked: only the story opens; the tournament waits for next time.
    MainmenuManager::willBackToStory = true;
    MainmenuManager::willBackToOnline = 2;
    LoadMenu();
    Settle();
    EXPECT_TRUE(Shown(menu->storyPanel));
    EXPECT_FALSE(Shown(menu->online_panel));
    // Only the request that was served is cleared; the tournament's 2 stays for the next start.
    EXPECT_FALSE(MainmenuManager::willBackToStory);
    EXPECT_EQ(MainmenuManager::willBackToOnline, 2);
    EXPECT_TRUE(Shown(menu->shopCash->transform()->parent()->gameObject())) << "the wallet shows";
    EXPECT_EQ(menu->shopCash->text, std::to_string(MainmenuManager::cash));

    // No state reset here, so the request left over from the first start is the one that opens the
    // tournament panel.
    Restart();
    Settle();
    EXPECT_TRUE(Shown(menu->online_panel));
    EXPECT_EQ(MainmenuManager::willBackToOnline, 0);

    ResetAllClassState();
    MainmenuManager::willBackToChallengeSeries = true;
    Restart();
    EXPECT_TRUE(Shown(menu->challengeSeriesPanel));
    EXPECT_FALSE(MainmenuManager::willBackToChallengeSeries);

    ResetAllClassState();
    MainmenuManager::willBackToStoppiePage = true;
    Restart();
    Settle();
    EXPECT_TRUE(Shown(menu->stoppiePanel));
    EXPECT_FALSE(MainmenuManager::willBackToStoppiePage);

    ResetAllClassState();
    MainmenuManager::willBackToChopperSeries = true;
    MainmenuManager::chopperSeriesCompleted = 3;
    Restart();
    EXPECT_TRUE(Shown(menu->chopperSeries));
    EXPECT_TRUE(Shown(menu->unlockNewUIPanel));
    EXPECT_EQ(menu->unlockNewText->text, "MAP UNLOCKED");
    // Three chopper steps unlock the map and store it, while nine steps, tested next, announce a
    // bike and lead to the garage.
    EXPECT_EQ(prefs().GetInt("IceMapUnlocked"), 1);
    EXPECT_FALSE(MainmenuManager::willBackToChopperSeries);

    ResetAllClassState();
    MainmenuManager::willBackToChopperSeries = true;
    MainmenuManager::chopperSeriesCompleted = 9;
    Restart();
    EXPECT_EQ(menu->unlockNewText->text, "WON NEW BIKE");
    // Two seconds at 60 frames a second, still before the 2.4 second hand-over. The next 60 frames
    // reach three seconds and pass it.
    Step(60 * 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Mainmenu");
    Step(60);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage") << "the garage 2.4 s later";

    // The story introduction was seen and the first bike is still to buy: the shop opens.
    ResetAllClassState();
    prefs().SetInt("storyStart", 2);
    engine::Engine::Reset();
    // This start does without Restart, so it has to register the scenes, set the sign-in flag and
    // fetch the new menu instance itself.
    RegisterGameScenes();
    WebServices::login_status = true;
    engine::SceneManager::LoadScene("Mainmenu");
    Step(2);
    menu = MainmenuManager::Instance;
    EXPECT_TRUE(Shown(menu->shop_bike_panel));
    EXPECT_TRUE(menu->shopFromStory);
}

TEST_F(StartUpTest, NotSignedInItSignsInByTheStoredNameOrAsAGuest) {
    // A first start: nobody to sign in; the earlier-account check goes out.
    LoadMenu(false);
    // With no stored name and no guest choice there is nothing to sign in with, so autoLoginFlag
    // stays false and no loading screen shows.
    EXPECT_TRUE(MainmenuManager::isFirst);
    EXPECT_FALSE(menu->autoLoginFlag);
    EXPECT_FALSE(Shown(menu->continue_loading));
    EXPECT_FALSE(Shown(menu->storyPanel));

    // The player chose to play as a guest before.
    ResetAllClassState();
    prefs().SetInt("RegStatus", 1);
    // A stored first date makes this a later start, so isFirst is false and the guest is signed in
    // by the install id.
    prefs().SetString("UserFirstDate", "7/1/2025 10:00:00 AM");
    Restart(false);
    EXPECT_FALSE(MainmenuManager::isFirst);
    EXPECT_TRUE(menu->autoLoginFlag);
    EXPECT_EQ(menu->myName, engine::device::Device::InstallId());
    EXPECT_EQ(prefs().GetString("nickName"), "Guest");

    // A stored account name.
    ResetAllClassState();
    MainmenuManager::StoreAccountName("rider42");
    Restart(false);
    // The stored account name is used in place of the install id.
    EXPECT_EQ(menu->myName, "rider42");
    EXPECT_TRUE(menu->autoLoginFlag);
    EXPECT_TRUE(Shown(menu->continue_loading));
}

TEST_F(StartUpTest, TheClockGatedStepsWaitForTheServerClockWithAWaitingStripAndARetry) {
    // Run 30 is past the limit of 25, so safe mode is due to be stored as 1 once the clock
    // arrives.
    StoryModeScript::runNo = 30;
    LoadMenu();
    EXPECT_TRUE(Shown(menu->serverWait)) << "no clock yet";
    // A missing key, not a 0, shows that the step has not run yet.
    EXPECT_FALSE(prefs().HasKey("SafeMode"));
    EXPECT_FALSE(menu->adScript1->enabled());
    // Without a server the clock fetch fails at once; the retry comes up.
    Step(5);
    EXPECT_TRUE(Shown(menu->serverWaitRetry));
    ASSERT_TRUE(Click("serverWaitRetry"));
    EXPECT_TRUE(Shown(menu->serverWait));

    // Setting the time by hand plays the part of the server's answer; the waiting start-up picks
    // it up on the next frame.
    TimeChecker::timeNow = kServerNow;
    Step();
    EXPECT_FALSE(Shown(menu->serverWait));
    EXPECT_EQ(prefs().GetInt("SafeMode"), 1);
    EXPECT_TRUE(DisableSafeMode::safeMode);
    EXPECT_TRUE(menu->adScript1->enabled());
    EXPECT_TRUE(menu->adScript2->enabled());
}

TEST_F(StartUpTest, AStoredValueOfTheWrongTypeIsReplacedByTheValueWritten) {
    // Both keys are read as integers elsewhere, so text under them stands for damaged storage.
    // Reading back with a default of -1 shows that a real integer has replaced it.
    prefs().SetString("OldSound", "loud");
    prefs().SetString("SafeMode", "on");
    StoryModeScript::runNo = 3;
    TimeChecker::timeNow = kServerNow;
    LoadMenu();
    EXPECT_EQ(prefs().GetInt("OldSound", -1), 0);
    EXPECT_EQ(prefs().GetInt("SafeMode", -1), 0);
    EXPECT_FALSE(DisableSafeMode::safeMode);
}

TEST_F(StartUpTest, LeavingTheTournamentPageDuringTheClockWaitStopsOnlyThePagesOwnWork) {
    LoadMenu();
    ASSERT_TRUE(Shown(menu->serverWait)) << "the start-up waits for the clock";
    // These two timers run on the menu object itself, so stopping everything on it when the page
    // closes would end them as well.
    menu->InvokeRepeating("InappTimeFn", 0, 1);  // the bundle countdown
    menu->Invoke("ToGarage", 3);                  // a hand-over to the garage on its way
    MainmenuManager::bundleTimeValue = 100;
    // Starts as true and is set to false by the routine, so the later false check proves that the
    // routine has really begun.
    bool pageWorkEnded = true;
    ASSERT_TRUE(Click("TournamentButton"));
    // The flag comes in as a parameter and not as a capture: the lambda object is gone after this
    // statement, but the coroutine keeps its own parameters, and the referenced local outlives it.
    menu->StartTournamentRoutine([](bool& ended) -> engine::Routine {
        // The loop below has no end of its own, so the destructor of this local is what reports
        // that the routine was stopped and its frame destroyed.
        struct Mark {
            bool& ended;
            ~Mark() { ended = true; }
        } mark{ended};
        ended = false;
        while (true) co_await engine::NextFrame{};
    }(pageWorkEnded));
    Step(3);
    ASSERT_FALSE(pageWorkEnded);

    menu->CommonBackButton();  // code 4
    Settle();
    ASSERT_FALSE(Shown("online_panel"));
    EXPECT_TRUE(pageWorkEnded) << "the page's own routine ends";
    EXPECT_TRUE(menu->IsInvoking("InappTimeFn"));
    EXPECT_TRUE(menu->IsInvoking("ToGarage"));

    // Changed while the start-up is still waiting. Safe mode comes out as 1 only if the run number
    // is read after the wait and not before it.
    StoryModeScript::runNo = 30;  // the sign-in reply came during the wait
    TimeChecker::timeNow = kServerNow;
    Step();
    EXPECT_FALSE(Shown(menu->serverWait)) << "the start-up went on to its end";
    EXPECT_TRUE(menu->adScript1->enabled());
    EXPECT_EQ(prefs().GetInt("SafeMode", -1), 1) << "the run as it stood after the wait";
    // Below the 100 set earlier, which shows that the countdown kept ticking after the page
    // closed.
    EXPECT_LT(MainmenuManager::bundleTimeValue, 100);
    // The hand-over was set for 3 seconds, or 180 frames, so 200 are enough to pass it.
    Step(200);
    EXPECT_EQ(MainmenuManager::scnName, "Garage") << "the garage hand-over went ahead";
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "Mainmenu");
}

TEST_F(StartUpTest, TheGyroRefillCooldownLosesTheServerTimeSinceTheLastRun) {
    struct Case {
        const char* what;
        int cooldown;
        int secondsSince;
        int storedAfter;
        bool clickable;
    } cases[] = {
        {"still cooling down", 600, 100, 500, false},
        {"over while away", 600, 700, 600, true},
        {"over exactly", 600, 600, 600, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAllClassState();
        TimeChecker::timeNow = kServerNow;
        prefs().SetInt("GyroRefillAdTime", c.cooldown);
        // The time away is the server time less this stored one. With 600 left, 100 seconds away
        // leaves 500; 600 or 700 seconds end the cooldown, the button opens and the stored value
        // is the full 600.
        prefs().SetString("PrevTime", kServerNow.AddSeconds(-c.secondsSince).ToString());
        Restart();
        EXPECT_EQ(prefs().GetInt("GyroRefillAdTime"), c.storedAfter);
        auto* playAd = getChildObject(menu->playAdRefillPopup.get(), "PlayAd")->GetComponent<engine::ui::Button>();
        EXPECT_EQ(playAd->interactable(), c.clickable);
        // A countdown in progress holds one entry and keeps Showtime running; once it is over,
        // both are gone.
        EXPECT_EQ(menu->time_value.size(), c.clickable ? 0u : 1u);
        EXPECT_EQ(menu->IsInvoking("Showtime"), !c.clickable);
    }

    // Safe mode: early runs store it off once; a stored choice stands until run 26.
    struct Safe {
        int run;
        std::optional<int> stored;
        int after;
    } safes[] = {{10, std::nullopt, 0}, {10, 1, 1}, {25, 1, 1}, {26, 0, 1}};
    // At run 10 a missing choice is stored as 0 but a stored 1 is kept, and it still is at run 25.
    // Run 26 replaces even a stored 0 with 1.
    for (const auto& s : safes) {
        ResetAllClassState();
        TimeChecker::timeNow = kServerNow;
        StoryModeScript::runNo = s.run;
        // Removed first, so that the row without a stored value does not find one left by an
        // earlier row.
        prefs().DeleteKey("SafeMode");
        if (s.stored) prefs().SetInt("SafeMode", *s.stored);
        Restart();
        EXPECT_EQ(prefs().GetInt("SafeMode", -1), s.after) << "run " << s.run;
        EXPECT_EQ(DisableSafeMode::safeMode, s.after == 1) << "run " << s.run;
    }
}

}  // namespace
