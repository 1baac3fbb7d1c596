#pragma once
// The manager of every ride scene, on the scene object "GameplayManager". At the scene start it
// prepares the ride for the game mode (finish line, score board, timer or map display, tutorial
// panels, the hidden bike of the watch modes, the pause panel's lock marks); during the ride it
// runs pause and resume (button and back key), the in-ride settings, the camera switch, the
// restart and give-up confirmations and the switch from watching to riding; after the finish it
// routes the player out: the return flag for the menu, a wait until the result uploads have
// ended, the reset of the ride's shared values, the interstitial count and the next scene.
//
// The end-of-ride hand-shake: the finish sets MainmenuManager::continueStory false; every result
// upload raises it when it ends (accepted, refused or failed, a stalled one through the
// transport time-out), and the wear and reward-bike requests clear their sending flags however
// their routines end; every ride start clears them too. Each wait is still capped (the
// transport time-out and a few seconds more), after which the player leaves with a notice.
// When an upload failed, the finish panel says the ride was not saved and offers to send it
// again; leaving without it is the player's choice.
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "core/Core.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace engine::audio {
class AudioSource;
}
class Motorcycle_Controller;

// Raises a sending flag for as long as the routine holding it runs, and lowers it however the
// routine ends: finished, stopped, or destroyed with its scene.
class SendingFlag {
public:
    explicit SendingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~SendingFlag() { flag_ = false; }
    SendingFlag(const SendingFlag&) = delete;
    SendingFlag& operator=(const SendingFlag&) = delete;
    void Lower() { flag_ = false; }

private:
    bool& flag_;
};

class GamePlayManager : public engine::Component {
public:
    using Obj = engine::Handle<engine::GameObject>;

    static inline bool bikehealthSending = false;  // a wear upload is in flight
    static inline bool rewardBikeSending = false;  // a reward-bike request is in flight
    static inline int back_to_event_page = 0;      // 1 events page, 2 challenge-event page
    static void ResetClassState() {
        bikehealthSending = false;
        rewardBikeSending = false;
        back_to_event_page = 0;
    }

    // Scene references (set by the ride-scene builder).
    Obj do_the_best_crash_msg;
    std::array<Obj, 3> switchedCams;
    int camIndex = 0;
    Obj oppCanvas;
    engine::Handle<engine::ui::Text> oppName;
    Obj relativeBodyPos, screenSharePanel, controlUI, pauseUI, challengerCanvas, mainCanvas, ChangerSkipUi, mainCam;
    Obj tutorial;  // two pages: children 0 and 1
    engine::Handle<engine::ui::Text> confirmationText;
    Obj ConfirmWindow, defaultWindow;
    int confirmId = -1;  // 1 give up, 0 restart
    Obj crashChallengeObj;
    engine::Handle<engine::audio::AudioSource> bgmusic;
    engine::Handle<engine::ui::Toggle> MusicToggle, ShaowToggle, ParticleToggle;
    Obj continue_loading, stoppi_tutorial, countdown, timerBg, mapBg, crash_tutorial, loadingInOnlineFinish;
    engine::Handle<Motorcycle_Controller> mc;  // looked up at each pause
    Obj notSavedPanel;  // over the finish panel: the ride was not saved

    void Start() override;   // the set-up per game mode
    void Update() override;  // the back key

    void SetPauseLock();
    void MsgDisable();
    void HideCrashTurt();
    void HideStoppieTurt();
    void DontShowCrashTut();
    void DontShowStoppieTut();
    void TutNext();
    void MusicOff(bool status);
    void ShodowOff(bool status);
    void ParticleOff(bool status);
    void SwitchCams();
    void GoInChallengeSeries();
    void skip();
    void Run();
    void RunMultiplayer();

    void GamePause();
    void GameResume();
    void PauseSettings();
    void ScreenSharePause();

    void GiveUpConfirm();
    void RetartConfirm();
    void ConfirmYes();
    void ConfirmNo();
    void RestartGame();

    void ContinueStory();
    void LoadMainMenu();
    engine::Routine LoadAfterScore();
    engine::Routine LoadAfterScoreToStory();
    // The "not saved" panel's two controls.
    void SendAgain();
    void LeaveWithoutSaving();
    // The main-menu exit's wear upload ended without being accepted.
    void WearNotSaved();
    void ToGarage();
    void ButtonsAtOnlineFinish(int toWhere);
    engine::Routine WaitForSendOnlineData(int toWhere);

    // The live bike controller: on child 0 of an active "MCParent" (null in the watch modes,
    // where the bike is hidden, so pause and the exits consult no controller there).
    static Motorcycle_Controller* RideController();
    // The checkpoint a story run of this number finishes at; null: the map's own finish.
    static const char* StoryFinishCheckpoint(int runNo);
    // How long an end-of-ride wait holds the player: the transport time-out and a few seconds.
    static std::chrono::milliseconds UploadWaitCap();
    // True while the uploads of the finished ride still hold the player on the finish screen.
    static bool UploadsPending();

    ENGINE_METHODS(GamePlayManager, ENGINE_METHOD(SetPauseLock), ENGINE_METHOD(MsgDisable),
                   ENGINE_METHOD(HideCrashTurt), ENGINE_METHOD(HideStoppieTurt), ENGINE_METHOD(DontShowCrashTut),
                   ENGINE_METHOD(DontShowStoppieTut), ENGINE_METHOD(TutNext), ENGINE_METHOD(MusicOff),
                   ENGINE_METHOD(ShodowOff), ENGINE_METHOD(ParticleOff), ENGINE_METHOD(SwitchCams),
                   ENGINE_METHOD(GoInChallengeSeries), ENGINE_METHOD(skip), ENGINE_METHOD(Run),
                   ENGINE_METHOD(RunMultiplayer), ENGINE_METHOD(GamePause), ENGINE_METHOD(GameResume),
                   ENGINE_METHOD(PauseSettings), ENGINE_METHOD(ScreenSharePause), ENGINE_METHOD(GiveUpConfirm),
                   ENGINE_METHOD(RetartConfirm), ENGINE_METHOD(ConfirmYes), ENGINE_METHOD(ConfirmNo),
                   ENGINE_METHOD(RestartGame), ENGINE_METHOD(ContinueStory), ENGINE_METHOD(LoadMainMenu),
                   ENGINE_METHOD(LoadAfterScore), ENGINE_METHOD(LoadAfterScoreToStory), ENGINE_METHOD(ToGarage),
                   ENGINE_METHOD(SendAgain), ENGINE_METHOD(LeaveWithoutSaving),
                   ENGINE_METHOD(ButtonsAtOnlineFinish), ENGINE_METHOD(WaitForSendOnlineData))

private:
    // The values every way out of a ride puts back (score, combo, rented bike, start line...).
    static void ResetRideValues(bool countRide);
    static void SetShown(const Obj& go, bool shown);
    void ReloadAsMode(int mode);
    void SetGrayscale(bool on);
    void MainCameraBack();
    bool pausedWhileWatching_ = false;  // the watch modes hide the ride canvas; the pause shows it

    // Leaving after the uploads: where to, and whether the player chose to leave without them.
    enum class Leave { MainMenu, Story };
    Leave leave_ = Leave::MainMenu;
    bool continued_ = false;
    bool leavingUnsaved_ = false;
    // Waits (capped) until the uploads have ended; then leaves, or shows the "not saved" panel.
    engine::Routine WaitForUploads();
    void LeaveNow();
    void ShowNotSaved();
};
