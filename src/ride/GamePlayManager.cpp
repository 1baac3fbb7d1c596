// The ride manager's set-up per game mode, pause and resume, the in-ride settings and the camera
// switch. Leaving the ride (continue, restart, give-up, the waits) is GamePlayManagerLeaving.cpp.
#include "ride/GamePlayManager.h"

#include <initializer_list>

#include "audio/AudioSource.h"
#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "device/Device.h"
#include "device/Settings.h"
#include "input/Input.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"
#include "render/Camera.h"
#include "ride/StoryModeScript.h"
#include "ride/Track.h"
#include "store/Preferences.h"
#include "ui/EventSystem.h"

using engine::GameObject;

namespace {

bool In(int mode, std::initializer_list<int> modes) {
    for (int m : modes)
        if (m == mode) return true;
    return false;
}

// All modes in which a ride is watched, not ridden. The next list is the part of them that shows
// the challenger canvas; 17 and 18 are left out there.
bool WatchMode(int mode) { return In(mode, {14, 17, 18, 24, 34, 47, 48, 49}); }
bool ChallengerWatchMode(int mode) { return In(mode, {14, 24, 34, 47, 48, 49}); }
// Modes 20 and 30 are absent because their timer appears later, through GoInChallengeSeries.
bool TimedMode(int mode) { return In(mode, {11, 15, 21, 31, 51, 52, 53, 54, 57, 58}); }

// Makes a checkpoint the ride's finish, with the finish arch over it.
void MakeFinish(GameObject* go) {
    // A map without this checkpoint is left as it is.
    if (!go) return;
    go->SetTag("Finish");
    StandFinishArchAt(*go);
}

// Returns null when the root, the named child or its text component is missing, so callers test
// the result and skip the text.
engine::ui::Text* TextUnder(GameObject* root, std::string_view name) {
    GameObject* go = root ? getChildObject(root, name) : nullptr;
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

}  // namespace

// An empty handle is ignored, which lets the set-up run in scenes that lack some of the panels.
void GamePlayManager::SetShown(const Obj& go, bool shown) {
    if (go) go->SetActive(shown);
}

Motorcycle_Controller* GamePlayManager::RideController() {
    // Active objects only: the watch modes keep a hidden bike whose controller never started.
    GameObject* parent = GameObject::Find("MCParent");
    // The child count is checked first because GetChild(0) below needs a child to return.
    if (!parent || parent->transform()->childCount() == 0) return nullptr;
    GameObject* holder = parent->transform()->GetChild(0)->gameObject();
    return holder->activeInHierarchy() ? holder->GetComponent<Motorcycle_Controller>() : nullptr;
}

// Run 15 lies between the two ranges and gets null, as do negative runs and runs from 25 on.
const char* GamePlayManager::StoryFinishCheckpoint(int runNo) {
    if (runNo >= 0 && runNo <= 14) return "checkpont7";
    if (runNo >= 16 && runNo <= 24) return "checkpont10";
    return nullptr;
}

// The extra five seconds let a stalled request reach its own time-out before the wait gives up: a
// time-out of 20 seconds gives a cap of 25.
std::chrono::milliseconds GamePlayManager::UploadWaitCap() {
    return std::chrono::seconds(engine::device::Settings::Current().requestTimeoutSeconds + 5);
}

// Any one of the three is enough to hold the player: a result upload that has not raised
// continueStory yet, a reward-bike request or a wear upload.
bool GamePlayManager::UploadsPending() {
    return !MainmenuManager::continueStory || rewardBikeSending || bikehealthSending;
}

void GamePlayManager::Start() {
    const int mode = MainmenuManager::gameMode;
    const int runNo = StoryModeScript::runNo;
    // No upload of an earlier scene is in flight any more: its routines ended with it.
    bikehealthSending = false;
    rewardBikeSending = false;

    if (mode == 20 || mode == 30) SetShown(mapBg, false);

    // Story runs finish early on the first maps' rounds.
    if (mode == 10)
        if (const char* finish = StoryFinishCheckpoint(runNo)) MakeFinish(FindSceneObject(finish));

    if (FindSceneObject("BGMusic")) {
        bgmusic = FindSceneComponent<engine::audio::AudioSource>("BGMusic");
        // The toggles are set without notification, so showing the stored state does not count as
        // a change by the player. The shadow and particle toggles below show the inverse of their
        // "off" flags.
        if (MusicToggle) MusicToggle->SetIsOnWithoutNotify(MainmenuManager::musicOn);
        if (bgmusic && !MainmenuManager::musicOn) bgmusic->SetMute(true);
        // Watching mutes the music source only; musicOn keeps the player's choice for the next
        // ride.
        if (bgmusic && In(mode, {14, 17, 24, 34, 47, 48, 49})) bgmusic->SetMute(true);
    }
    if (ShaowToggle) ShaowToggle->SetIsOnWithoutNotify(!MainmenuManager::shadowOff);
    if (ParticleToggle) ParticleToggle->SetIsOnWithoutNotify(!MainmenuManager::particlOff);

    auto& prefs = engine::store::Preferences::Main();
    if (mode == 12) {
        // A non-zero value means the player has dismissed the tutorial for good, so the countdown
        // starts at once. Otherwise the tutorial comes first and HideStoppieTurt shows the
        // countdown when it closes. The crash mode below works the same way.
        if (prefs.GetInt("stoppie_tutorial", 0) != 0) SetShown(countdown, true);
        else SetShown(stoppi_tutorial, true);
    }
    if (mode == 13) {
        SetShown(do_the_best_crash_msg, true);
        // Called by name, so the string must match the method and its entry in ENGINE_METHODS.
        Invoke("MsgDisable", 3);
        if (prefs.GetInt("crash_tutorial", 0) != 0) SetShown(countdown, true);
        else SetShown(crash_tutorial, true);
    }

    if (WatchMode(mode)) {
        // Hiding the bike's parent also makes RideController return null, so a pause in these
        // modes finds no controller.
        if (GameObject* root = FindSceneObject("MCParent")) root->SetActive(false);
        SetShown(mainCam, false);
        SetShown(mainCanvas, false);
        if (mode == 17) {
            SetShown(oppCanvas, true);
            const auto& opp = MainmenuManager::opponentDetails;
            // The details are JSON, so the type and the key are checked before reading; anything
            // unexpected gives an empty name.
            std::string name = opp.is_object() && opp.contains("dispname") && opp["dispname"].is_string()
                                   ? opp["dispname"].get<std::string>()
                                   : std::string();
            // A name that contains this device's install id is shown as GUEST.
            if (oppName)
                oppName->text = name.find(engine::device::Device::InstallId()) != std::string::npos ? "GUEST" : name;
        }
        if (ChallengerWatchMode(mode)) SetShown(challengerCanvas, true);
    }

    if (In(mode, {1, 2, 12, 13, 22, 32}))
        if (GameObject* board = FindSceneObject("score_board")) board->SetActive(false);
    if (In(mode, {1, 2, 13})) {
        if (GameObject* cps = FindSceneObject("CheckPoints")) switchChildObjects(cps, "checkpont1");
        // These modes end at checkpont4. It is activated after the switch on the CheckPoints
        // group, so this call has the last word on whether it is active.
        if (GameObject* cp4 = FindSceneObject("checkpont4")) {
            cp4->SetActive(true);
            MakeFinish(cp4);
        }
    }
    if (mode == 2 || mode == 13) {
        SetShown(crashChallengeObj, true);
        if (GameObject* board = FindSceneObject("stoppie_bord")) board->SetActive(false);
    }
    if (TimedMode(mode)) {
        SetShown(mapBg, false);
        SetShown(timerBg, true);
        // Mode 15 loses its pause and screen-share buttons, and Update ignores the back key there
        // too.
        if (mode == 15 && controlUI) {
            if (GameObject* p = getChildObject(controlUI.get(), "PAUSE")) p->SetActive(false);
            if (GameObject* s = getChildObject(controlUI.get(), "SceenShare")) s->SetActive(false);
        }
    }
    SetPauseLock();
}

// Only ever hides "Locked" marks and never shows one again, so an entry stays locked simply by not
// being reached here.
void GamePlayManager::SetPauseLock() {
    GameObject* tricks = pauseUI ? getChildObject(pauseUI.get(), "tricks") : nullptr;
    if (!tricks) return;
    auto unlock = [tricks](const std::string& name) {
        for (GameObject* entry : getAllChildObject(tricks, name))
            if (engine::Transform* locked = entry->transform()->Find("Locked")) locked->gameObject()->SetActive(false);
    };
    // Run entries stop at number 4: run 7 unlocks watch_run0 to watch_run4, run 2 unlocks 0 to 2.
    // The challenge loop includes chalengeComplete itself, so a value of 0 already unlocks
    // watch_challenge0.
    const int runs = std::min(StoryModeScript::runNo, 4);
    for (int i = 0; i <= runs; ++i) unlock("watch_run" + std::to_string(i));
    for (int j = 0; j <= MainmenuManager::chalengeComplete; ++j) unlock("watch_challenge" + std::to_string(j));
}

void GamePlayManager::Update() {
    const int mode = MainmenuManager::gameMode;
    // Modes 15 and 17 cannot be paused with the back key.
    if (mode == 15 || mode == 17 || !engine::input::Input::backKeyDown()) return;
    // Whether the pause panel is active decides the direction. The grey tint is set here and not
    // in GamePause or GameResume, and on resume it is cleared after the main camera is back.
    if (pauseUI && pauseUI->activeSelf()) {
        GameResume();
        SetGrayscale(false);
    } else {
        GamePause();
        SetGrayscale(true);
    }
}

// The current main camera and mainCam can be different objects, so both get the setting.
void GamePlayManager::SetGrayscale(bool on) {
    if (auto* cam = engine::render::Camera::main()) cam->grayscale = on;
    if (mainCam)
        if (auto* cam = mainCam->GetComponent<engine::render::Camera>()) cam->grayscale = on;
}

void GamePlayManager::MsgDisable() { SetShown(do_the_best_crash_msg, false); }

// The countdown is shown here because Start held it back while the tutorial was open.
void GamePlayManager::HideCrashTurt() {
    SetShown(crash_tutorial, false);
    SetShown(countdown, true);
}

void GamePlayManager::HideStoppieTurt() {
    SetShown(stoppi_tutorial, false);
    SetShown(countdown, true);
}

void GamePlayManager::DontShowCrashTut() {
    // Saved before closing, so that the next Start finds the value and goes straight to the
    // countdown.
    engine::store::Preferences::Main().SetInt("crash_tutorial", 1);
    HideCrashTurt();
}

void GamePlayManager::DontShowStoppieTut() {
    engine::store::Preferences::Main().SetInt("stoppie_tutorial", 1);
    HideStoppieTurt();
}

void GamePlayManager::TutNext() {
    // The first call swaps page 0 for page 1; the second finds page 1 active and closes the whole
    // tutorial. Both children must exist.
    if (!tutorial || tutorial->transform()->childCount() < 2) return;
    GameObject* page0 = tutorial->transform()->GetChild(0)->gameObject();
    GameObject* page1 = tutorial->transform()->GetChild(1)->gameObject();
    page0->SetActive(false);
    if (page1->activeSelf()) tutorial->SetActive(false);
    else page1->SetActive(true);
}

// Despite the name, true means music on. The choice goes to the source, to the shared flag that
// Start reads and to the preferences.
void GamePlayManager::MusicOff(bool status) {
    if (bgmusic) bgmusic->SetMute(!status);
    MainmenuManager::musicOn = status;
    engine::store::Preferences::Main().SetInt("musicStatus", status ? 1 : 0);
}

// True means shadows on, hence the inversion; ParticleOff works alike. Both change only the shared
// flag and write no preference.
void GamePlayManager::ShodowOff(bool status) { MainmenuManager::shadowOff = !status; }

void GamePlayManager::ParticleOff(bool status) { MainmenuManager::particlOff = !status; }

void GamePlayManager::SwitchCams() {
    SetShown(switchedCams[static_cast<size_t>(camIndex)], false);
    // The 3 is the size of switchedCams: index 2 wraps to 0. camIndex has to stay within 0 to 2,
    // since it is used unchecked.
    camIndex = (camIndex + 1) % 3;
    SetShown(switchedCams[static_cast<size_t>(camIndex)], true);
}

void GamePlayManager::GoInChallengeSeries() {
    const int mode = MainmenuManager::gameMode;
    // Start already hid the map for these two modes; this call brings in the timer.
    if (mode != 20 && mode != 30) return;
    SetShown(mapBg, false);
    SetShown(timerBg, true);
}

void GamePlayManager::skip() {
    SetShown(ChangerSkipUi, true);
    if (auto* t = TextUnder(ChangerSkipUi.get(), "ChallengerScoreText")) t->text = std::to_string(MainmenuManager::challengerScore);
    // The game stays frozen behind the panel; ReloadAsMode sets the time scale back to 1 when the
    // player goes on to ride.
    engine::Time::SetTimeScale(0);
}

void GamePlayManager::ReloadAsMode(int mode) {
    // The reload applies after this frame, so the new scene starts in the new mode.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
    MainmenuManager::gameMode = mode;
    // The call may come from a frozen screen, such as the one skip opens, and the new scene must
    // not start with time stopped.
    engine::Time::SetTimeScale(1);
}

// Maps each challenger watch mode to the mode in which that challenge is ridden, for example 14 to
// 11. Watch modes 17 and 18 have no counterpart and do nothing.
void GamePlayManager::Run() {
    int ride = 0;
    switch (MainmenuManager::gameMode) {
        case 14: ride = 11; break;
        case 24: ride = 21; break;
        case 34: ride = 31; break;
        case 47: ride = 54; break;
        case 48: ride = 53; break;
        case 49: ride = 51; break;
        default: return;
    }
    ReloadAsMode(ride);
}

void GamePlayManager::RunMultiplayer() { ReloadAsMode(15); }

// --- Pause -----------------------------------------------------------------------------------

void GamePlayManager::GamePause() {
    engine::Time::SetTimeScale(0);
    SetShown(controlUI, false);
    SetShown(pauseUI, true);
    // A watched ride hides the ride canvas; the pause panel on it must still be seen.
    if (mainCanvas && !mainCanvas->activeSelf()) {
        // Remembered so that GameResume hides the canvas again only if this pause was what showed
        // it.
        pausedWhileWatching_ = true;
        mainCanvas->SetActive(true);
    }
    // Looked up afresh at each pause; it is null while the bike is hidden, and the progress below
    // then reads 0%.
    mc = RideController();
    GameObject* panel = pauseUI ? getChildObject(pauseUI.get(), "ScorePanel") : nullptr;
    const int mode = MainmenuManager::gameMode;
    if (auto* t = TextUnder(panel, "score")) {
        if (mode == 100 || mode == 101) {
            // The event board's second text holds the event score.
            GameObject* board = FindSceneObject("event_score_panel");
            // Inactive texts are included, so the position in the list does not depend on what is
            // shown. With fewer than two texts the score reads "0".
            auto texts = board ? board->GetComponentsInChildren<engine::ui::Text>(true) : std::vector<engine::ui::Text*>{};
            t->text = texts.size() > 1 ? texts[1]->text : std::string("0");
        } else {
            t->text = std::to_string(Motorcycle_Controller::score);
        }
    }
    if (auto* t = TextUnder(panel, "completion_level"))
        t->text = std::to_string(static_cast<int>(mc ? mc->mapPrgressValue : 0)) + "%";
}

void GamePlayManager::MainCameraBack() {
    // Does nothing if mainCam is already active. Otherwise the current camera is switched off
    // first; asking for it after mainCam is active could return mainCam itself.
    if (!mainCam || mainCam->activeSelf()) return;
    if (auto* cam = engine::render::Camera::main()) cam->gameObject()->SetActive(false);
    mainCam->SetActive(true);
}

void GamePlayManager::GameResume() {
    engine::Time::SetTimeScale(1);
    SetShown(controlUI, true);
    SetShown(pauseUI, false);
    if (pausedWhileWatching_) {
        pausedWhileWatching_ = false;
        SetShown(mainCanvas, false);
    }
    MainCameraBack();
}

void GamePlayManager::PauseSettings() {
    // The score/settings tab is one toggle: on shows the score, off the settings.
    engine::ui::Toggle* tab = nullptr;
    // The tab the player has just pressed is normally the selected object. If the selection holds
    // no toggle, the tab is looked up by name.
    if (GameObject* selected = engine::ui::EventSystem::currentSelectedGameObject())
        tab = selected->GetComponent<engine::ui::Toggle>();
    if (!tab && pauseUI)
        if (GameObject* go = getChildObject(pauseUI.get(), "ScoreTab")) tab = go->GetComponent<engine::ui::Toggle>();
    if (!tab || !pauseUI) return;
    GameObject* score = getChildObject(pauseUI.get(), "ScorePanel");
    GameObject* settings = getChildObject(pauseUI.get(), "SettingsPanel");
    if (score) score->SetActive(tab->isOn());
    if (settings) settings->SetActive(!tab->isOn());
}

void GamePlayManager::ScreenSharePause() {
    // The time scale serves as the open or closed state: at 0 this call closes the panel and
    // resumes, at any other value it opens it. A game already stopped by a pause therefore takes
    // the closing branch.
    if (engine::Time::timeScale() == 0) {
        engine::Time::SetTimeScale(1);
        SetShown(controlUI, true);
        if (auto* cam = engine::render::Camera::main()) cam->gameObject()->SetActive(false);
        SetShown(mainCam, true);
        SetShown(screenSharePanel, false);
    } else {
        engine::Time::SetTimeScale(0);
        SetShown(controlUI, false);
        // The anchor is moved to the rider's body before the panel appears.
        if (relativeBodyPos)
            if (GameObject* body = FindSceneObject("Body")) relativeBodyPos->transform()->SetPosition(body->transform()->position());
        SetShown(screenSharePanel, true);
        SetShown(mainCam, false);
    }
}
