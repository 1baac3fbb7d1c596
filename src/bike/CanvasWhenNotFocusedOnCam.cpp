/*
 * Looks for "ProfilePanel" again in each Update and sets the canvas mode from the result, so the
 * panel can come and go without telling this component.
 */
#include "bike/CanvasWhenNotFocusedOnCam.h"

#include "cameras/CameraBrain.h"

void CanvasWhenNotFocusedOnCam::Update() {
    if (!canvas) {
        // Once, not every frame.
        if (!told_) engine::log::Warn("null?");
        told_ = true;
        return;
    }
    if (!engine::GameObject::Find("ProfilePanel")) {
        canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
        return;
    }
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    engine::cameras::CameraBrain* brain = engine::cameras::CameraBrain::Find();
    // With no brain in the scene the canvas gets a null camera for this frame, and the next Update
    // looks again.
    canvas->worldCamera = brain ? brain->GetComponent<engine::render::Camera>() : nullptr;
}
