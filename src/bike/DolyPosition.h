#pragma once
// The burnout dolly: an object beside the bike that carries the burnout camera ("BurnIOutCam",
// a child set off from it) and turns about the bike's vertical axis at 25 degrees a second, so
// the camera circles the smoking tyre. Whenever that camera is off and not blending, the dolly
// goes back to its start angle, so every burnout starts from the same shot.
#include "cameras/CameraBrain.h"
#include "cameras/VirtualCamera.h"
#include "core/Core.h"

class DolyPosition : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 25;

    engine::Handle<engine::GameObject> bike;  // the frame "Body"
    engine::cameras::VirtualCamera* cam = nullptr;
    engine::cameras::CameraBrain* camMain = nullptr;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
};
