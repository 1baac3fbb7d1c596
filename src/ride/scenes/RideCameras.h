#pragma once
// The ride's cameras, in the ride scene's form:
//   "Main Camera": the real camera with the camera brain and the camera control (CameraControl),
//   "MainCam" and "MainWideCam": the virtual cameras of the settings 1 and 2, on the bike's frame,
//   "NextCamTimeline": the camera timeline of setting 3 (inactive until chosen), looping between
//     its children "NextCam" (close, low) and "NextFrontCam" (low by the front wheel),
//   "BurnoutDolly" with "BurnIOutCam": the burnout camera circling the bike while its tyre smokes.
// The lenses, offsets, damping, leads and blends below are the look of the rides.
#include "core/Core.h"
#include "ui/Text.h"

class CameraControl;

namespace RideCameras {

struct Built {
    engine::GameObject* mainCamera = nullptr;  // "Main Camera"
    CameraControl* control = nullptr;
};

// `sky` is the map's background colour; `frame` the ridden bike's "Body" when already known
// (otherwise the cameras find it once the bike is chosen).
Built Build(const engine::Color& sky, engine::GameObject* frame);

// The plain cameras of a watched replay: "introCam" circles the challenger's bike before the
// replay starts, "Challengercam" follows the replay. `bikeAt` is where the replayed bike starts.
void AddReplayCameras(engine::GameObject* introCam, engine::GameObject* challengerCam, const engine::Color& sky,
                      const engine::Vector3& bikeAt);

}  // namespace RideCameras
