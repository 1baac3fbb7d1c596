#pragma once
// On a ride's virtual camera: once the ridden bike's frame "Body" is there, the camera starts on
// it and from then follows and looks at it (its offsets, damping and lead are the camera's own).
#include "cameras/VirtualCamera.h"
#include "core/Core.h"

class VirtualCamTarget : public engine::Component {
public:
    engine::cameras::VirtualCamera* cam = nullptr;
    engine::Handle<engine::GameObject> target;

    void Start() override;
    void Update() override;
};
