#pragma once
// On a plain camera of a ride (one no virtual camera moves): it follows the quality setting's
// HDR switch like the ride cameras do.
#include "bike/CameraControl.h"
#include "render/Camera.h"

class NonVirtualCam : public engine::Component {
public:
    void Update() override {
        if (auto* c = GetComponent<engine::render::Camera>()) c->allowHDR = CameraControl::hdr;
    }
};
