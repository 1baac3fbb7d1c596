// Every way out of a ride: the restart and give-up confirmations, the continue control's routing
// with its return flags, the waits for the result uploads (capped, and with the "not saved"
// panel when one failed), the main-menu exit (which first lets a changed bike wear go to the
// server), the garage button and the tournament finish.
#include <chrono>

#include "InApp/InterstitialAdExample.h"
#include "Localisation/LocalisationSystem.h"
#include "audio/AudioSource.h"
#include "bike/BodyTrigger.h"
#include "bike/CrashColliders.h"
#include "bike/Motorcycle_Controller.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"
#include "ride/TimerScript.h"

// Clears the static ride values, which outlive the scene: without this the next ride would start
// with the last one's score, crashes and checkpoint. LeaveNow and LoadMainMenu call it before they
// move on; countRide also raises the ad counter by one, except in mode -1.
void GamePlayManager::ResetRideValues(bool countRide) {
    engine::Time::SetTimeScale(1);
    Motorcycle_Controller::highCombo = 0;
    Motorcycle_Controller::eventHighScore = 0;
    Motorcycle_Controller::longStoppie = 0;
    MainmenuManager::crashCount = 0;
    if (countRide && MainmenuManager::gameMode != -1) ++InterstitialAdExample::refreshAdCount;
    if (MainmenuManager::rentedBike > 0) MainmenuManager::rentedBike = 0;
    MainmenuManager::rentedBikeCoupon = 0;
    BodyTrigger::finish = false;
    Motorcycle_Controller::score = 0;
    CrashColliders::crashPoints = 0;
    Motorcycle_Controller::reward = 0;
    BodyTrigger::checkPointFineshed = BodyTrigger::kStartLine;
    BodyTrigger::stoppieModeCountr = 0;
    Motorcycle_Controller::lastMapProgress = 0;
}

namespace {

using Clock = std::chrono::steady_clock;

// The wait for the uploads ran out: the player leaves and is told the ride may not be saved.
void TellNotSaved(const char* what) {
    engine::log::Warn("ride: {} still pending after {} s; leaving without it", what,
                      std::chrono::duration_cast<std::chrono::seconds>(GamePlayManager::UploadWaitCap()).count());
    CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("ride_not_saved_notice");
}

}  // namespace

// --- Restart and give-up ---------------------------------------------------------------------

void GamePlayManager::GiveUpConfirm() {
    SetShown(ConfirmWindow, true);
    SetShown(defaultWindow, false);
    if (confirmationText) confirmationText->text = LocalisationSystem::GetLocalisedString("giveup_try_later");
    // Both questions share one window, and ConfirmYes tells them apart by this id: 1 gives up, 0
    // restarts.
    confirmId = 1;
}

void GamePlayManager::RetartConfirm() {
    SetShown(ConfirmWindow, true);
    SetShown(defaultWindow, false);
    if (confirmationText) confirmationText->text = LocalisationSystem::GetLocalisedString("try_later");
    confirmId = 0;
}

void GamePlayManager::ConfirmNo() {
    SetShown(ConfirmWindow, false);
    SetShown(defaultWindow, true);
}

void GamePlayManager::ConfirmYes() {
    const int mode = MainmenuManager::gameMode;
    if (confirmId == 1) {
        if (mode != -1) ++InterstitialAdExample::refreshAdCount;
        LoadMainMenu();
    } else if (confirmId == 0) {
        if (mode != -1) ++InterstitialAdExample::refreshAdCount;
        // In mode 10 only run 0 goes back to the first tutorial stage; a later run, say runNo 2,
        // keeps the stages completed.
        if (mode == -1 || (mode == 10 && StoryModeScript::runNo == 0)) Motorcycle_Controller::tutorial_stages_completed = 0;
        RestartGame();
    }
}

// Reloads the active scene after clearing statics that the reload itself does not touch. Unlike
// ResetRideValues it leaves rentedBike and rentedBikeCoupon alone, so a rented bike is still
// rented after a restart.
void GamePlayManager::RestartGame() {
    engine::Time::SetTimeScale(1);
    if (bgmusic) bgmusic->SetEnabled(true);
    Motorcycle_Controller::highCombo = 0;
    Motorcycle_Controller::eventHighScore = 0;
    Motorcycle_Controller::longStoppie = 0;
    Motorcycle_Controller::score = 0;
    Motorcycle_Controller::duplicate_score = 0;
    CrashColliders::crashPoints = 0;
    MainmenuManager::crashCount = 0;
    Motorcycle_Controller::zone_score = 0;
    BodyTrigger::finish = false;
    BodyTrigger::checkPointFineshed = BodyTrigger::kStartLine;
    Motorcycle_Controller::lastMapProgress = 0;
    const int mode = MainmenuManager::gameMode;
    if (mode == 10 && StoryModeScript::runNo == 0) Motorcycle_Controller::tutSteps = 0;
    float seconds = 0;
    // Only the modes listed get a fresh countdown. Mode 15 sets timeLeft and timeLeftMax to 30 and
    // clears timerStop; mode 12 reaches default, seconds stays 0 and the timer is not touched.
    switch (mode) {
        case 15: seconds = 30; break;
        case 20: case 30: seconds = 20; break;
        case 51: case 52: case 53: case 54: seconds = 40; break;
        case 58: seconds = 50; break;
        case 11: case 13: case 21: case 31: case 57: seconds = 60; break;
        default: break;
    }
    if (seconds > 0) {
        BodyTrigger::timerStop = false;
        TimerScript::timeLeft = TimerScript::timeLeftMax = seconds;
    }
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

// --- Continue and the waits --------------------------------------------------------------------

void GamePlayManager::ContinueStory() {
    if (continued_) return;  // the continue control acts once
    // SendAgain starts WaitForUploads itself, since a second call here would return at once.
    continued_ = true;
    SetShown(continue_loading, true);
    if (bgmusic) bgmusic->SetEnabled(true);
    const int mode = MainmenuManager::gameMode;
    auto resetTimer = [] {
        BodyTrigger::timerStop = false;
        TimerScript::timeLeft = 60;
    };
    // The order of the tests matters: the mode >= 10 branch takes what the earlier ones left, so
    // 14 goes to the story while 12 has already matched. The return flags are raised before the
    // coroutine starts, because with nothing pending WaitForUploads can leave without waiting a
    // frame.
    if (mode == 11 || mode == 13) {
        resetTimer();
        MainmenuManager::willBackToStory = true;
        StartCoroutine("LoadAfterScore");
    } else if (mode == 12) {
        resetTimer();
        MainmenuManager::willBackToStoppiePage = true;
        StartCoroutine("LoadAfterScore");
    } else if (mode == 20 || mode == 21 || mode == 22 || mode == 30 || mode == 31 || mode == 32) {
        resetTimer();
        MainmenuManager::willBackToChallengeSeries = true;
        StartCoroutine("LoadAfterScore");
    } else if (mode >= 47 && mode <= 59) {
        if (mode == 51 || mode == 53 || mode == 54) resetTimer();
        MainmenuManager::willBackToChopperSeries = true;
        StartCoroutine("LoadAfterScore");
    } else if (mode == 100 || mode == 101) {
        back_to_event_page = mode == 100 ? 1 : 2;
        StartCoroutine("LoadAfterScore");
    } else if (mode >= 10) {
        // The story step raises the story's return flag itself.
        StartCoroutine("LoadAfterScoreToStory");
    } else if (mode <= 4) {
        LoadMainMenu();
    }
    if (mode == -1 || (mode == 10 && StoryModeScript::runNo == 0)) Motorcycle_Controller::tutorial_stages_completed = 0;
}

engine::Routine GamePlayManager::LoadAfterScore() {
    // LeaveNow reads this once the wait is over. Being a field, the choice also survives the
    // not-saved panel and a later SendAgain.
    leave_ = Leave::MainMenu;
    co_await WaitForUploads();
}

engine::Routine GamePlayManager::LoadAfterScoreToStory() {
    leave_ = Leave::Story;
    co_await WaitForUploads();
}

engine::Routine GamePlayManager::WaitForUploads() {
    // The transport's time-out runs on the wall clock, so the cap does too.
    const auto until = Clock::now() + UploadWaitCap();
    // Pending is tested before the clock, so uploads that finish in the frame the cap runs out
    // still count as finished.
    while (UploadsPending()) {
        if (Clock::now() >= until) {
            TellNotSaved("the ride's uploads");
            // Set before LeaveNow: otherwise LoadMainMenu could stop to report the wear, and the
            // player would stay behind the loading sign.
            leavingUnsaved_ = true;
            LeaveNow();
            co_return;
        }
        co_await engine::NextFrame{};
    }
    // Failure is looked at only once nothing is pending. Without a controller the ride is left in
    // the normal way.
    if (Motorcycle_Controller* bike = RideController(); bike && bike->UploadsFailed()) {
        ShowNotSaved();
        co_return;
    }
    LeaveNow();
}

void GamePlayManager::LeaveNow() {
    if (leave_ == Leave::MainMenu) {
        // LoadMainMenu resets the ride values itself; falling through to the reset below would
        // count the ride twice.
        LoadMainMenu();
        return;
    }
    ResetRideValues(true);
    StoryModeScript::Story();
}

// The wait has ended by now, so it takes SendAgain or LeaveWithoutSaving to go on; both swap the
// sign and the panel back.
void GamePlayManager::ShowNotSaved() {
    SetShown(continue_loading, false);
    SetShown(notSavedPanel, true);
}

void GamePlayManager::SendAgain() {
    Motorcycle_Controller* bike = RideController();
    if (!bike) return;
    SetShown(notSavedPanel, false);
    SetShown(continue_loading, true);
    // The upload restarts before the new wait, which would otherwise test the state left by the
    // failed attempt. That wait gets a full new cap, and leave_ still holds the destination.
    bike->SendAgain();
    StartCoroutine(WaitForUploads());
}

void GamePlayManager::LeaveWithoutSaving() {
    SetShown(notSavedPanel, false);
    SetShown(continue_loading, true);
    leavingUnsaved_ = true;
    LeaveNow();
}

void GamePlayManager::WearNotSaved() {
    // At the finish the panel asks; from the pause panel the player already chose to leave.
    if (BodyTrigger::finish) {
        // Modes up to 4 reach LoadMainMenu without passing LoadAfterScore, so the destination is
        // set here for either answer of the panel.
        leave_ = Leave::MainMenu;
        ShowNotSaved();
        return;
    }
    engine::log::Warn("ride: the bike's wear was not saved; leaving for the menu");
    CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("wear_not_saved");
    leavingUnsaved_ = true;
    LoadMainMenu();
}

void GamePlayManager::LoadMainMenu() {
    // The watch modes hide the bike, so there is no wear to report there. Once the player chose
    // to leave without saving, the exit does not try again.
    if (Motorcycle_Controller* bike = RideController(); bike && !leavingUnsaved_ && bike->IsBIkeHealthUpdated()) {
        // No scene is loaded on this path: the exit is held while the wear is reported, and
        // WearNotSaved takes over if that fails. Its leavingUnsaved_ is what lets the next call
        // through.
        SetShown(continue_loading, true);
        return;
    }
    ResetRideValues(true);
    MainmenuManager::scnName = "Mainmenu";
    engine::SceneManager::LoadScene("Loading");
}

// Goes straight to the garage without waiting for uploads or counting the ride, and clears just
// the score, the checkpoint and the map progress.
void GamePlayManager::ToGarage() {
    // A pause set the time scale to 0; the garage must not open frozen.
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene("Garage");
    Motorcycle_Controller::score = 0;
    BodyTrigger::checkPointFineshed = BodyTrigger::kStartLine;
    Motorcycle_Controller::lastMapProgress = 0;
}

// --- Tournament finish -----------------------------------------------------------------------

void GamePlayManager::ButtonsAtOnlineFinish(int toWhere) {
    SetShown(loadingInOnlineFinish, true);
    StartCoroutine("WaitForSendOnlineData", toWhere);
}

engine::Routine GamePlayManager::WaitForSendOnlineData(int toWhere) {
    const auto until = Clock::now() + UploadWaitCap();
    while (!MainmenuManager::onlineRunInfo.empty() || !MainmenuManager::onlineRecordData.empty()) {
        if (Clock::now() >= until) {
            TellNotSaved("the tournament ride's uploads");
            // A break and not a co_return: after the cap the player still leaves through the
            // resets below, with the unsent strings left in place.
            break;
        }
        co_await engine::NextFrame{};
    }
    InterstitialAdExample::refreshAdCount += 2;
    engine::Time::SetTimeScale(1);
    BodyTrigger::finish = false;
    Motorcycle_Controller::score = 0;
    CrashColliders::crashPoints = 0;
    Motorcycle_Controller::reward = 0;
    BodyTrigger::checkPointFineshed = BodyTrigger::kStartLine;
    BodyTrigger::stoppieModeCountr = 0;
    Motorcycle_Controller::lastMapProgress = 0;
    MainmenuManager::myOnlineScore = 0;
    // 2 opens the menu, 1 the garage, and 0 the menu with willBackToOnline at 3. Another value
    // loads no scene, and the loading sign just goes away.
    if (toWhere == 2) {
        MainmenuManager::willBackToOnline = 0;
        engine::SceneManager::LoadScene("Mainmenu");
    } else if (toWhere == 1) {
        MainmenuManager::willBackToOnline = 0;
        engine::SceneManager::LoadScene("Garage");
    } else if (toWhere == 0) {
        MainmenuManager::willBackToOnline = 3;
        engine::SceneManager::LoadScene("Mainmenu");
    }
    SetShown(loadingInOnlineFinish, false);
}
