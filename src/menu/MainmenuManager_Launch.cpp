// Ride launches: each sets the game mode, the mode's targets and timer, stores the map and opens
// "Loading" (free roam opens its map directly). The ride scene reads what was set here.
#include "Localisation/LocalisationSystem.h"
#include "bike/BgMusicController.h"
#include "bike/Motorcycle_Controller.h"
#include "menu/LaunchRules.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/SceneList.h"
#include "menu/analytics_manager.h"
#include "ride/StoryModeScript.h"
#include "ride/TimerScript.h"

// Starts rides from the menu once the bike and the player's progress allow it. A refused ride ends
// in a dialog, a popup, a notice or a log line, and the menu stays open. A quick ride is put
// together over several presses: mapSelect and ModeSelectQuickRun store the choices, and LoadScene
// then opens the stored map. The second series works in the same way, with LetsGoToChallenge
// choosing the map from the gameMode set earlier. The arrow handlers at the end step through the
// bikes of whichever panel is shown.
void MainmenuManager::AdvanceMusic() { BgMusicController::AdvanceTrack(); }

// A bike with service time left gets the dialog, whatever servicePopup says. Otherwise the flag
// picks between the popup and a plain notice, and having no bike at all also ends there.
void MainmenuManager::RefuseRide(bool servicePopup) {
    BikeObject* bike = CurrentBike();
    if (bike && bike->bikeServiceTime > 0) {
        SetShown(dialogBox, true);  // offers a rented bike for this ride
    } else if (servicePopup) {
        SetShown(bike_need_service_popup, true);
    } else {
        CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("bike_requires");
    }
}

void MainmenuManager::StoryMode() {
    gameMode = 10;
    // Only a player who has not finished run 0 starts with the tutorial steps at zero.
    if (StoryModeScript::runNo == 0) Motorcycle_Controller::tutSteps = 0;
    AdvanceMusic();
    // A positive rentedBike is enough to go on, so RideAllowed can be handed a null bike together
    // with a rental.
    if (!CurrentBike() && rentedBike <= 0) {
        engine::log::Warn("story ride: no bike to ride");
        return;
    }
    if (!RideAllowed(CurrentBike(), rentedBike)) {
        RefuseRide(true);
        return;
    }
    StartSound();
    OpenScene(StoryMapFor(StoryModeScript::runNo, chopperSeriesCompleted));
}

void MainmenuManager::ContinueButton() {
    ClickSound();
    int r = StoryModeScript::runNo;
    // Both conditions must hold: run 151 with 19 challengers beaten starts the ride at once, while
    // run 150 or 18 beaten goes to the progress panel.
    if (r > 150 && chalengeComplete > 18) {
        StoryMode();  // every challenger beaten: nothing left on the map but the next run
        return;
    }
    if (r == 26) SetShown(easyLevelOverWarning, true);
    DisableAllQuickplaySubMenu();
    Exit(storyPanel);
    GameProgressCalculate();
    SetShown(storyProgressPanel, true);
}

// One button serves two purposes: while the challenger text is visible it accepts the challenge,
// otherwise it starts the next story run.
void MainmenuManager::StuntButton() {
    if (challengerPanelText && challengerPanelText->gameObject()->activeInHierarchy())
        AcceptChallenge();
    else
        StoryMode();
}

void MainmenuManager::AcceptChallenge() {
    // The kind of ride is read from the words on the panel: "CRASH" in capitals gives mode 13, and
    // other text, or no label, gives mode 14. Rewording that label can therefore change the ride.
    StartChallenger(challengerPanelText && challengerPanelText->text.find("CRASH") != std::string::npos);
}

void MainmenuManager::StartChallenger(bool crashTest) {
    if (crashTest) {
        gameMode = 13;
    } else {
        // chalengeComplete doubles as the index of the next challenger. With 19 scores, 18 beaten
        // picks the last entry, and 19 beaten stops here instead of reading past the end.
        if (chalengeComplete < 0 || chalengeComplete >= static_cast<int>(challengerScores.size())) {
            // Every challenger is beaten: there is no recorded run left to face.
            engine::log::Info("challenger ride: no challenger {} to face", chalengeComplete + 1);
            return;
        }
        gameMode = 14;
        challengerScore = challengerScores[static_cast<size_t>(chalengeComplete)];
    }
    OpenScene("scene3");
    AdvanceMusic();
    StartSound();
}

void MainmenuManager::AcceptStoppiChallenge() {
    ClickSound();
    if (IsShown(refill_wait)) return;
    if (!RideAllowed(CurrentBike(), rentedBike)) {
        RefuseRide(false);
        return;
    }
    // The bike is checked first, so a player with both problems hears about the bike before the
    // gyro.
    if (gyroValue < 1) {
        SetShown(gyroMsg, true);
        return;
    }
    GotoStoppiChallenge();
}

void MainmenuManager::GotoStoppiChallenge() {
    gameMode = 12;
    OpenScene("scene4");
    AdvanceMusic();
    StartSound();
}

void MainmenuManager::Tutorial(int TutStep) {
    gameMode = -1;
    Motorcycle_Controller::tutSteps = TutStep;
    scnName = "scene1";
    StartSound();
    // Step 0 is the wheelie lesson and clears the completed stages; other steps run as the stoppie
    // lesson and keep them.
    if (TutStep != 0) {
        Motorcycle_Controller::tutorial_mode = 1;
        if (AnalyticsManager) AnalyticsManager->HowToPlayVisited("Stoppie");
    } else {
        Motorcycle_Controller::tutorial_mode = 0;
        Motorcycle_Controller::tutorial_stages_completed = 0;
        if (AnalyticsManager) AnalyticsManager->HowToPlayVisited("Wheeli");
    }
    engine::SceneManager::LoadScene("Loading");
}

void MainmenuManager::mapSelect(int scenNo) {
    scenLoadNo = scenNo;
    ClickSound();
}

void MainmenuManager::ModeSelectQuickRun(int mode) {
    gameMode = mode;
    ClickSound();
}

void MainmenuManager::LoadScene() {
    StartSound();
    AdvanceMusic();
    // A number without a map gives an empty result, and the menu stays where it is.
    if (auto map = QuickMapFor(scenLoadNo)) OpenScene(*map);
}

void MainmenuManager::GoToChallengeSeries(int challengeID) {
    BikeObject* bike = CurrentBike();
    if (!bike) {
        engine::log::Warn("challenge series: no bike to ride");
        return;
    }
    if (bike->bikeHealth >= 1) {
        CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("service_requires");
        analytics_manager::ErrorLoger(23);
        return;
    }
    gameMode = challengeID;
    SeriesLaunch launch = SeriesLaunchFor(challengeID);
    if (chalengeComplete < launch.minChallengersBeaten) {
        SetShown(notUnlockedPopup, true);
    } else {
        // Only the targets this challenge defines are written; the others keep the values they
        // had. With a minimum of 5, four beaten challengers bring up the popup and five start the
        // ride.
        if (launch.challengerScore) challengerScore = *launch.challengerScore;
        if (launch.challengingtStoppieScore) challengingtStoppieScore = *launch.challengingtStoppieScore;
        if (launch.beatCombo) beatCombo = *launch.beatCombo;
        if (launch.resetCrashCount) crashCount = 0;
        // Both values are set alike, so the countdown starts full.
        if (launch.timerSeconds) TimerScript::timeLeftMax = TimerScript::timeLeft = *launch.timerSeconds;
        if (launch.scene) OpenScene(*launch.scene);
    }
    AdvanceMusic();
    StartSound();
}

void MainmenuManager::LetsGoToChallenge() {
    bool needsSmallBike = false;
    // Relies on gameMode already holding the chosen challenge. The call also fills needsSmallBike,
    // which makes the bike check below apply to some maps only.
    auto map = SecondSeriesMapFor(gameMode, &needsSmallBike);
    if (!map) return;
    if (needsSmallBike) {
        BikeObject* bike = CurrentBike();
        if (!bike || !IsSmallBike(bike->bikeTypeNo)) {
            CheckNotification::notiMsg = "USE BIKE UNDER 400cc ";
            return;
        }
    }
    OpenScene(*map);
}

void MainmenuManager::FreeRoamButton() {
    gameMode = 10;
    if (StoryModeScript::runNo == 0) Motorcycle_Controller::tutSteps = 0;
    AdvanceMusic();
    if (!CurrentBike() && rentedBike <= 0) {
        engine::log::Warn("free roam: no bike to ride");
        return;
    }
    if (!RideAllowed(CurrentBike(), rentedBike)) {
        RefuseRide(true);
        return;
    }
    StartSound();
    // Loads by scene index and bypasses OpenScene, so scnName keeps its earlier value.
    engine::SceneManager::LoadScene(SceneNames::FreeRoamIndex);
}

void MainmenuManager::CancelDialogBox() { SetShown(dialogBox, false); }

void MainmenuManager::UpBike() {
    ClickSound();
    if (IsShown(online_panel)) {
        StepTournamentBike(1);
        return;
    }
    if (IsShown(quickPanel)) {
        StepQuickBike(1);
        // The arrows are set from the index as it stands after the step. With 5 models, index 4 is
        // the last one and hides the up arrow.
        if (bikeSelected > 0) SetShown(downButton, true);
        if (bikeSelected + 1 == bikeModelsCount) SetShown(upButton, false);
        return;
    }
    // Reached when neither the tournament page nor the quick panel is shown; the arrows then
    // follow the list of owned bikes.
    StepOwnedBike(1);
    if (storyModeBike > 0) SetShown(downButton, true);
    if (storyModeBike + 1 == static_cast<int>(bikePurchaseList.size())) SetShown(upButton, false);
}

void MainmenuManager::DownBike() {
    ClickSound();
    if (IsShown(online_panel)) {
        StepTournamentBike(-1);
        return;
    }
    if (IsShown(quickPanel)) {
        StepQuickBike(-1);
        // The mirror of UpBike: stepping down from the last bike brings the up arrow back, and
        // reaching index 0 hides the down arrow.
        if (bikeSelected < bikeModelsCount - 1) SetShown(upButton, true);
        if (bikeSelected == 0) SetShown(downButton, false);
        return;
    }
    StepOwnedBike(-1);
    if (storyModeBike < static_cast<int>(bikePurchaseList.size()) - 1) SetShown(upButton, true);
    if (storyModeBike == 0) SetShown(downButton, false);
}

void MainmenuManager::test123() { RebuildSelectedBike(); }
