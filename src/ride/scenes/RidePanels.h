#pragma once
// The ride's panels around the HUD, wired to the ride manager and the bike controller:
//
//   RideCanvas (the ride manager's mainCanvas)
//     MainUI (controlUI)  + "PAUSE", "SceenShare" and "CameraButton", "mapBg" (map progress),
//                           "timerBg" (the ride timer), "stoppie_bord", "countdown", the
//                           tutorial panels, the crash-test messages
//     PausePanel (pauseUI) "PauseCard" (defaultWindow) with "ScoreTab", "ScorePanel"
//                           ("score", "completion_level"), "SettingsPanel" (the three toggles),
//                           "tricks" ("watch_runN"/"watch_challengeN", each with "Locked") and
//                           the resume, restart, give-up and garage controls
//     FinishUI             "Normal" (score, combo, stoppie, reward texts), "ChallengeSeriesFinishUI"
//                           ("challenge_result", "challenge_reward"), "Restart", "Continue",
//                           "double_coin" (child 0: the double-reward offer), "x2_effect"
//     OlinePlayerFinish    "playerfinish" ("playerScore", "Continue"), hidden until a tournament finish
//     ConfirmWindow        the restart and give-up question
//     ScreenSharePanel, continue_loading, loadingInOnlineFinish
//   ChallengerCanvas (challengerCanvas, hidden)  "Run", "Skip" and "ChangerSkipUi"
//   OppCanvas (oppCanvas, hidden)                 the opponent's name
#include "core/Core.h"

class GamePlayManager;
class Motorcycle_Controller;

namespace RidePanels {

// Builds the panels under the ride canvas and the HUD root and sets the manager's references.
void Build(engine::Transform* canvas, engine::Transform* hud, GamePlayManager* gpm, Motorcycle_Controller* mc);

}  // namespace RidePanels
