// The menu's start-up, run every time "Mainmenu" loads: settings and language, the games service,
// one-shot popups, then either the panel a returning ride asked for (already signed in) or the
// sign-in; the daily bonus; then, once the server clock has arrived, the gyro-refill countdown,
// the safe mode and the free-reward popups. Only the wait for the clock spans frames; while it
// lasts the player sees a waiting box, with a retry once the transport has given up.
#include <cmath>

#include "InApp/FreeRewards.h"
#include "ServerCommunication/WebServices.h"
#include "bike/BgMusicController.h"
#include "bike/Motorcycle_Controller.h"
#include "device/Device.h"
#include "device/Settings.h"
#include "events/LeaderBoard.h"
#include "menu/MainmenuManager.h"
#include "menu/MenuUIEffect.h"
#include "menu/TimeChecker.h"
#include "menu/analytics_manager.h"
#include "ride/DisableSafeMode.h"
#include "ride/StoryModeScript.h"
#include "services/Services.h"
#include "store/Preferences.h"
#include "ui/Button.h"

using engine::device::Device;
using engine::device::SystemLanguage;
using engine::store::Preferences;

namespace {

Preferences& Prefs() { return Preferences::Main(); }

// The stored state read back into a toggle; its handler is not called, the fields are set here.
void SetToggle(const engine::Handle<engine::ui::Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

// A missing object or one without a button is passed over, so the result of a child lookup can be
// handed in unchecked.
void SetClickable(engine::GameObject* go, bool clickable) {
    if (!go) return;
    if (auto* button = go->GetComponent<engine::ui::Button>()) button->SetInteractable(clickable);
}

// Clears a flag when the routine holding it ends, also when it is stopped.
struct FlagGuard {
    // Held by reference, so the flag must outlive the guard. The guards here sit in routine frames
    // and point at fields of the manager.
    bool& flag;
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};

}  // namespace

void MainmenuManager::Awake() {
    Instance = this;
    tournamentPage = gameObject()->AddComponent<TournamentPageRoutines>();
    if (Prefs().GetInt("isTournamentQuit", 0) == 1) StartCoroutine(tournamentQuit());
}

void MainmenuManager::Start() { StartCoroutine(StartUpRoutine()); }

// The text "fail" in storeId marks a refused sign-in; any other value set here is the local user's
// id from the games service.
void MainmenuManager::OnGamesServiceSignIn(bool success) {
    storeId = success ? engine::services::Services::Get().games().localUserId() : std::string("fail");
}

// Wraps Login so that signInRunning_ stays true until Login has ended. RetryServer reads that flag
// and starts no second sign-in beside a running one.
engine::Routine MainmenuManager::StartUpSignIn() {
    FlagGuard running(signInRunning_);
    co_await Login();
}

// Everything before the clock wait runs in one go. If TimeChecker::timeNow is already set when the
// menu loads, the routine never suspends at all and the gates at the end run straight away.
engine::Routine MainmenuManager::StartUpRoutine() {
    auto& prefs = Prefs();
    const int run = StoryModeScript::runNo;

    if (!prefs.HasInt("OldSound")) prefs.SetInt("OldSound", 0);
    if (beginerReward) {
        // This has to read willBackToOnline before ReopenReturnPanel further down, which resets it
        // to 0. A load that returns to the online panel uses up beginerReward without making the
        // cash rewardable.
        if (willBackToOnline == 0) BeginnerFreeCash::rewardable = true;
        beginerReward = false;
    }
    BgMusicController::mainmenuLoaded = true;

    int language = prefs.GetInt("Language", 0);
    SystemLanguage device = Device::Language();
    // Language 1 goes with a French device and 2 with a Portuguese one. A French device with 0
    // stored gets the window at each load until 1 is stored, and the stored language is not
    // applied meanwhile; a device in any other language gets the stored one without being asked.
    if ((device == SystemLanguage::French && language != 1) || (device == SystemLanguage::Portuguese && language != 2))
        SetShown(ChangeLanguageWindow, true);
    else
        ChangeLanguage(language);

    // The reply may come after the menu has been unloaded. The handle then tests false and the
    // callback does nothing, where a plain this pointer would dangle.
    engine::Handle<MainmenuManager> self(this);
    engine::services::Services::Get().games().Authenticate([self](bool success) {
        if (self) self->OnGamesServiceSignIn(success);
    });

    if (!prefs.HasKey("UserFirstDate")) isFirst = true;
    Motorcycle_Controller::startBikeHealth = -1;

    // WinBikeShow moves from 0 to 1 to 2, one step per popup. Loading the menu again with 3 series
    // completed finds 1 and shows nothing, and the popup for 6 opens only from 1.
    if (challengeSeriesCompleted == 3 && prefs.GetInt("WinBikeShow", 0) == 0) {
        SetShown(quadWin, true);
        prefs.SetInt("WinBikeShow", 1);
    } else if (challengeSeriesCompleted == 6 && prefs.GetInt("WinBikeShow", 0) == 1) {
        SetShown(ve1vWin, true);
        prefs.SetInt("WinBikeShow", 2);
    }

    tempTournamentTime = prefs.GetString("NextTournamentTime", "00:00:00");
    tempTime = prefs.GetString("NextTime", "00:00:00");
    SetShown(Energyfilled, energy == 6);
    SetShown(optionClaim, energy != 6);

    if (mainCam) mainCamAnimator = mainCam->GetComponent<engine::anim::Animator>();
    if (menuEffect && mainPanel) menuEffect->EntryEffect(mainPanel.get());
    shadowOff = true;

    // Emptied first, so the list is rebuilt rather than extended. The texture at index i belongs
    // to badgeNames[i]: the first name gets "badges/0".
    badges.clear();
    for (size_t i = 0; i < badgeNames.size(); ++i) badges.push_back(engine::render::Texture::Load("badges/" + std::to_string(i)));

    nickName = prefs.GetString("nickName", userName.value_or(""));
    SetProfileName();

    if (storyModeBike < 0) storyModeBike = 0;
    gameMode = 0;

    // "Not now" (2) puts the prompt off to the next 25 runs; only a visit to the store page ends it.
    if (run > 0 && prefs.GetInt("rateus", 0) != 1 && run % 25 == 0 && prefs.GetInt("rateusInterval", 0) != run) {
        // Remembers the run that was asked at. Loading the menu again at run 25 finds 25 stored
        // and stays quiet, while run 50 differs from it and asks once more.
        prefs.SetInt("rateusInterval", run);
        SetShown(rateUs, true);
    }
    int regStatus = prefs.GetInt("RegStatus", 0);
    // Status 1 is asked at run 3 only, status 2 at each multiple of 8, which includes run 0.
    // Nothing is stored here, so the request opens at each menu load while the run stays on such a
    // number.
    if ((run == 3 && regStatus == 1) || (regStatus == 2 && run % 8 == 0)) SetShown(regRequest, true);
    // The list is checked before the flag is written, so a scene without the image leaves
    // "ShownVudi" at 0 and the popup is not used up.
    if (run == 26 && prefs.GetInt("ShownVudi", 0) == 0 && !unlockBikeImages.empty()) {
        SetShown(unlockBikeImages[0], true);
        prefs.SetInt("ShownVudi", 1);
    }
    if (run == 61 && prefs.GetInt("ShownAr", 0) == 0 && unlockBikeImages.size() > 1) {
        SetShown(unlockBikeImages[1], true);
        prefs.SetInt("ShownAr", 1);
    }
    SetShown(unlock_notification_item, true);
    storyStart = prefs.GetInt("storyStart", 0);

    if (auto* music = engine::GameObject::Find("BGMusic")) bgmusic = music->GetComponent<engine::audio::AudioSource>();
    musicOn = prefs.GetInt("musicStatus", 1) != 0;
    // The two settings run opposite ways: SoundStatus 1 means sound off, with a default of 0,
    // while musicStatus 1 means music on and is the default.
    if (prefs.GetInt("SoundStatus", 0) == 1) {
        if (button_audio) button_audio->SetEnabled(false);
        if (start_button_audio) start_button_audio->SetEnabled(false);
        SetToggle(SoundToggle, false);
    } else {
        SetToggle(SoundToggle, true);
    }
    SetToggle(MusicToggle, musicOn);
    SetToggle(muteInExtra, musicOn);
    SetToggle(ParticleToggle, !particlOff);
    SetToggle(ShadowToggle, !shadowOff);
    if (languageChange) languageChange->SetValueWithoutNotify(prefs.GetInt("Language", 0));

    // Three ways on: already signed in, the asked-for panel reopens; no stored account name, the
    // registration status decides; a stored name, a sign-in starts by itself.
    if (WebServices::login_status) {
        // A ride or the garage is handing back: reopen what it asked for.
        ReopenReturnPanel();
        ShowWallet();
    } else {
        std::string name = StoredAccountName();
        if (name.empty()) {
            if (regStatus != 0) {
                autoLoginFlag = true;
                RegisterLater();
            } else if (!isFirst) {
                StoryPanelSelect();
            }
            if (!prefs.HasKey("UserFirstDate")) StartCoroutine(AccessPrevAcnt());
        } else {
            myName = name;
            autoLoginFlag = true;
            // Started, not awaited: the rest of the start-up goes on while the sign-in is under
            // way, so nothing below may assume that its reply has come.
            StartCoroutine(StartUpSignIn());
            SetShown(continue_loading, true);
        }
    }

    if (isGoToInventory) {
        isGoToInventory = false;
        TournamentPanelSelect();
    }

    leaderBoardOff = prefs.GetInt("leaderBoardOff", 0) != 0;
    SetToggle(LeaderBoardToggle, !leaderBoardOff);
    if (!leaderBoardOff) {
        // The id is set before the authentication call, so that it is already in place whenever
        // the call needs it.
        LeaderBoard::leaderboardID = engine::device::Settings::Current().leaderboardId;
        LeaderBoard::AuthenticateToGamesService();
    }
    Device::KeepScreenAwake(true);
    if (!is_daily_bonus_checked) DailyBonusCheck();
    if (auto* analytics = engine::GameObject::Find("analytics_manager"))
        if (auto* component = analytics->GetComponent<analytics_manager>()) AnalyticsManager = component;

    // The gates below count server time; nothing goes on until the clock has arrived.
    if (TimeChecker::timeNow == engine::DateTime()) {
        // Scoped to this block, so startUpWaiting_ drops as soon as the clock is there, and also
        // when the routine is stopped in mid-wait.
        FlagGuard waiting(startUpWaiting_);
        SetShown(serverWait, true);
        // A default-constructed DateTime stands for "no server time yet".
        while (TimeChecker::timeNow == engine::DateTime()) {
            auto* clock = engine::Engine::Get().FindObjectOfType<TimeChecker>();
            // Worked out anew each frame: the retry shows while there is no clock or no request
            // has started, and goes away again once a retry sets servetTimeStart.
            SetShown(serverWaitRetry, !clock || !clock->servetTimeStart);
            co_await engine::NextFrame{};
        }
        SetShown(serverWait, false);
    }

    // Stays 0 when PrevTime is absent or can't be parsed, so the cooldown below is then not
    // shortened.
    long long elapsed = 0;
    if (prefs.HasKey("PrevTime")) {
        if (auto prev = engine::DateTime::Parse(prefs.GetString("PrevTime")))
            elapsed = static_cast<long long>(TimeChecker::timeNow.SecondsSince(*prev));
        else
            engine::log::Warn("preference PrevTime '{}' is not a date-time; no time counted since", prefs.GetString("PrevTime"));
    }

    engine::GameObject* playAd = getChildObject(playAdRefillPopup.get(), "PlayAd");
    // With 300 seconds stored and 120 elapsed, 180 are left: that is stored, counted down from and
    // keeps the button disabled. With 300 stored and 400 elapsed the result is -100, and the
    // button is enabled at once.
    long long cooldown = prefs.GetInt("GyroRefillAdTime", 0) - elapsed;
    if (prefs.HasKey("GyroRefillAdTime") && cooldown > 0) {
        prefs.SetInt("GyroRefillAdTime", static_cast<int>(cooldown));
        // Value and label are pushed as a pair; adding one without the other would shift the two
        // lists against each other.
        time_value.push_back(static_cast<int>(cooldown));
        time_text.push_back(GyroRefillAdText);
        // Called by name, at once and then every second, so renaming Showtime means changing this
        // string too.
        InvokeRepeating("Showtime", 0, 1);
        SetClickable(playAd, false);
    } else {
        SetClickable(playAd, true);
        if (GyroRefillAdText) GyroRefillAdText->text.clear();
        if (GyroRefillTimeIndicatorText) GyroRefillTimeIndicatorText->text.clear();
    }

    // The run as it stands now: a sign-in reply that came in during the wait set it.
    const int runNow = StoryModeScript::runNo;
    // Up to run 25 a stored choice is kept, and 0 is written only where there is none. From run 26
    // on, 1 is written at every load, over whatever was stored.
    if (runNow <= 25 && !prefs.HasInt("SafeMode")) prefs.SetInt("SafeMode", 0);
    if (runNow > 25) prefs.SetInt("SafeMode", 1);
    DisableSafeMode::safeMode = prefs.GetInt("SafeMode", 0) == 1;

    if (adScript1) adScript1->SetEnabled(true);
    if (adScript2) adScript2->SetEnabled(true);
    EnableDisableDeleteUserButton();
}

// The order of the tests is the priority: one branch runs per call, and flags tested further down
// stay set for a later load.
void MainmenuManager::ReopenReturnPanel() {
    auto& prefs = Prefs();
    if (storyStart == 2 && bikePurchaseList.empty()) {
        ShopOpenFromStory();
    } else if (willBackToStoppiePage) {
        StoppiChallengePanelSelect();  // clears the flag itself
    } else if (willBackToChallengeSeries) {
        ChallengeSeriesPanelSelect();
        willBackToChallengeSeries = false;
    } else if (willBackToChopperSeries) {
        ChallengeMenuSelect();
        ChopperSeriesPanelSelect();
        // The map popup is shown once, guarded by "IceMapUnlocked". The bike popup at 9 stores
        // nothing and leads on to ToGarage after 2.4 seconds.
        if (chopperSeriesCompleted == 3 && prefs.GetInt("IceMapUnlocked", 0) == 0) {
            SetShown(unlockNewUIPanel, true);
            if (unlockNewText) unlockNewText->text = "MAP UNLOCKED";
            prefs.SetInt("IceMapUnlocked", 1);
        } else if (chopperSeriesCompleted == 9) {
            SetShown(unlockNewUIPanel, true);
            if (unlockNewText) unlockNewText->text = "WON NEW BIKE";
            Invoke("ToGarage", 2.4f);
        }
        willBackToChopperSeries = false;
    } else if (willBackToStory) {
        StoryPanelSelect();
        willBackToStory = false;
    } else if (willBackToOnline > 0) {
        TournamentPanelSelect();
        willBackToOnline = 0;
    }
}

// Retries the clock and the sign-in independently, each only if it is still needed and not already
// running. If the clock request does not start, the waiting loop shows the retry again on its next
// frame.
void MainmenuManager::RetryServer() {
    ClickSound();
    SetShown(serverWaitRetry, false);
    if (TimeChecker::timeNow == engine::DateTime()) {
        if (auto* clock = engine::Engine::Get().FindObjectOfType<TimeChecker>()) {
            // Started on the clock component, so the request belongs to the clock and not to this
            // manager.
            if (!clock->servetTimeStart) clock->StartCoroutine(clock->GetServerTime());
        } else {
            engine::log::Warn("no server clock in this scene; nothing to retry");
        }
    }
    if (!WebServices::login_status && !signInRunning_) {
        if (auto name = AutoLoginName()) {
            myName = *name;
            autoLoginFlag = true;
            StartCoroutine(StartUpSignIn());
            SetShown(continue_loading, true);
        }
    }
}
