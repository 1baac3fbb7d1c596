#pragma once
// A canvas that is a screen overlay, except while a "ProfilePanel" is in the scene, when it is
// drawn in the space of the real camera (the one the camera brain moves).
#include "core/Core.h"
#include "ui/Canvas.h"

class CanvasWhenNotFocusedOnCam : public engine::Component {
public:
    engine::ui::Canvas* canvas = nullptr;

    void Start() override { canvas = GetComponent<engine::ui::Canvas>(); }
    void Update() override;

private:
    bool told_ = false;
};
