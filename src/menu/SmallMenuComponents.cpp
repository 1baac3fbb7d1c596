/*
 * Short bodies for the menu components, each acting on its own object, a looked-up object or a
 * material.
 */
#include "menu/SmallMenuComponents.h"

#include "ui/Image.h"

void RotateObject::Update() {
    // Scaling by frame time keeps the speed independent of frame rate: -200 over 0.05 seconds
    // turns -10 degrees.
    transform()->Rotate({0, 0, static_cast<float>(rotation_speed) * engine::Time::deltaTime()});
}

void MainCamAnimationController::Start() { maskButton = engine::GameObject::Find("MaskButton"); }

void MainCamAnimationController::ToggleMaskButton() {
    if (!maskButton) return;
    maskButton->SetActive(!maskButton->activeSelf());
}

void TextureCreator::GetRTPixels() {
    if (targetMat) targetMat->texture = rt;
}

void AlphaButton::Start() {
    // Applied once at start; changing AlphaThreshold afterwards does not reach the image.
    if (auto* image = GetComponent<engine::ui::Image>()) image->alphaHitTestMinimumThreshold = AlphaThreshold;
}
