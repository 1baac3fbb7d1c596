#pragma once
// The lesson's part of the ride HUD, built into every ride scene (the controller uses it only
// while a lesson runs) and wired to the bike controller:
//
//   MainUI
//     ControlUI      the touch controls the lesson hands out stage by stage, by index:
//                    0 "TrickButtons" (Action1, Action2, Action4, each with a blinking prompt),
//                    1 RearBrakeButton, 2 ClutchButton, 3 SceenShare, 4 ThrottleButton,
//                    5 PAUSE, 6 FrontBrakeButton, 7 CameraButton, 8 stoppie_bord, 9 Gauges
//     TuttorialPanel the grey panel behind the messages; TutorialMsgHolder/TutorialMsgFrame
//                    (msg_parent) with the message text; the smiley; the eight hint images;
//                    the tap, brake-hold, too-fast and too-much-throttle prompts; the lesson's
//                    seven lights (tut_updation), the power-band frame beside the throttle with
//                    its pointer and three red lights, and the lights' holder after the lesson;
//                    the skip button of the first story ride and its loading cover
//   FinishUI         children 1 to 11: the lesson's finish screen (see BodyTriggerLesson.cpp)
#include "core/Core.h"

class GamePlayManager;
class Motorcycle_Controller;

namespace LessonHud {

// hud is "MainUI"; finishUI the finish screen. Call after the HUD and the panels are built.
void Build(engine::Transform* hud, engine::GameObject* finishUI, GamePlayManager* gpm, Motorcycle_Controller* mc);

}  // namespace LessonHud
