#pragma once
// The ride's HUD and controls, shared by every ride scene: the objects the bike controller looks
// up by name when it starts (score and chain texts, stoppie texts, gyro, speed and health bars,
// engine and top-speed lights, throttle lights, the too-fast warning, the ride's sounds, the
// event board), the finish screen the body trigger shows, and the touch buttons wired to the
// controller's handlers. Layout under "RideCanvas":
//
//   MainUI      the HUD and the controls (hidden when the run finishes)
//     ThrottleButton, FrontBrakeButton, RearBrakeButton, ClutchButton, Action1, Action2, Action4
//   (the pause, finish and confirm panels beside MainUI are RidePanels')
#include "core/Core.h"

class Motorcycle_Controller;

namespace RideHud {

// Builds the HUD into the scene being built and sets the controller's scene references to it
// (combo badge, lights' sprites, progress text, panels).
engine::GameObject* Build(Motorcycle_Controller* mc);

// The touch buttons' object names.
inline constexpr const char* kThrottle = "ThrottleButton";
inline constexpr const char* kFrontBrake = "FrontBrakeButton";
inline constexpr const char* kRearBrake = "RearBrakeButton";
inline constexpr const char* kClutch = "ClutchButton";

}  // namespace RideHud
