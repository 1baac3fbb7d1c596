/*
 * Watches the pointer each frame and, while it is over the turntable with the button held, reports
 * sideways movement to AnimateOnSliderValue.
 */
#include "menu/ShopRotation.h"

#include "input/Input.h"

using engine::input::Input;

void ShopRotation::Start() { anim = GetComponent<engine::anim::Animator>(); }

void ShopRotation::Update() {
    // Tracking the pointer outside the area keeps the stored position current, so entering does
    // not count as a jump.
    if (!pointerEnter) {
        oldInputPosition = Input::mousePosition();
        return;
    }
    if (Input::GetMouseButtonDown(0)) oldInputPosition = Input::mousePosition();
    // Only x counts: from 100 to 104 triggers one call, and holding still at 104 triggers none.
    if (Input::GetMouseButton(0) && Input::mousePosition().x != oldInputPosition.x) {
        AnimateOnSliderValue(Input::mousePosition().x);
        oldInputPosition = Input::mousePosition();
    }
}

void ShopRotation::AnimateOnSliderValue(float) {
    if (!anim) return;
    auto info = anim->GetCurrentAnimatorStateInfo(0);
    (void)info.length;
    (void)info.normalizedTime;
}
