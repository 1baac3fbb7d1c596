#pragma once
// Follows a drag over the shop's turntable. It reads the turntable animation's state as the
// pointer moves and changes nothing yet: what a drag should do to the bike is still open.
#include "anim/Animator.h"
#include "core/Core.h"
#include "ui/Slider.h"

class ShopRotation : public engine::Component {
public:
    engine::Handle<engine::anim::Animator> anim;
    engine::Handle<engine::ui::Slider> slider;  // scene setting
    bool pointerEnter = false;
    engine::Vector2 oldInputPosition{};

    void Start() override;
    void Update() override;
    void pointerEnterFun() { pointerEnter = true; }
    void pointerExitFun() { pointerEnter = false; }
    void AnimateOnSliderValue(float x);

    ENGINE_METHODS(ShopRotation, ENGINE_METHOD(pointerEnterFun), ENGINE_METHOD(pointerExitFun))
};
