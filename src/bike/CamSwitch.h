#pragma once
// The registry of the ride's virtual cameras: exactly one registered camera gets priority 10,
// every other one 0, and the camera brain shows the one at 10. The ride's camera control
// registers its cameras while it is enabled. Both the list and ActiveCam hold weak handles, so
// a camera destroyed with its scene reads as gone instead of dangling.
#include <vector>

#include "cameras/VirtualCamera.h"
#include "core/Core.h"

class CamSwitch {
public:
    using Cam = engine::cameras::VirtualCamera;

    static inline std::vector<engine::Handle<Cam>> cameras;
    static inline engine::Handle<Cam> ActiveCam;  // the camera given priority 10 last

    // Listed once per call: a camera registered twice is listed twice.
    static void Register(Cam* cam);
    // Removes the first entry of the camera.
    static void Unregister(Cam* cam);
    // Priority 10 for cam (registered or not), 0 for every other listed camera.
    static void SwitchCamera(Cam* cam);
    static bool IsActiveCamera(const Cam* cam);

    static void ResetClassState() {
        cameras.clear();
        ActiveCam.reset();
    }
};
