/*
 * Pulses the picture's alpha and the object's scale along a cosine. OnEnable records the resting
 * values, Update computes from those rather than from the last frame, so nothing drifts, and
 * OnDisable puts them back.
 */
#include "bike/BlinkAnimation.h"

#include <cmath>

#include "core/Time.h"
#include "ui/Image.h"

void BlinkAnimation::OnEnable() {
    phase_ = 0;
    auto* img = GetComponent<engine::ui::Image>();
    baseAlpha_ = img ? img->color.a : 1;
    baseScale_ = transform()->localScale();
    taken_ = true;
}

void BlinkAnimation::Update() {
    phase_ += engine::Time::unscaledDeltaTime();
    // Runs from 1 to 0 and back: at the default period, 0.4 s gives 0, so alpha falls to 35% of
    // its base and scale returns to normal.
    const float wave = 0.5f + 0.5f * std::cos(phase_ / period * 2 * engine::kPi);
    if (auto* img = GetComponent<engine::ui::Image>()) img->color.a = baseAlpha_ * (0.35f + 0.65f * wave);
    transform()->SetLocalScale(baseScale_ * (1 + swell * wave));
}

void BlinkAnimation::OnDisable() {
    if (!taken_) return;
    if (auto* img = GetComponent<engine::ui::Image>()) img->color.a = baseAlpha_;
    transform()->SetLocalScale(baseScale_);
}
