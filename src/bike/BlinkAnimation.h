#pragma once
// The lesson's blinking prompts (the throttle button, the action buttons, the lesson-complete
// badge): while enabled, the object's picture pulses and swells a little, in real time so a
// frozen moment still blinks; switched off, it is shown as it was.
#include "core/Component.h"
#include "core/Math.h"

class BlinkAnimation : public engine::Component {
    ENGINE_CLONEABLE(BlinkAnimation)
public:
    float period = 0.8f;  // seconds per blink
    float swell = 0.08f;  // extra scale at the top of a blink

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float phase_ = 0;
    float baseAlpha_ = 1;
    engine::Vector3 baseScale_{1, 1, 1};
    bool taken_ = false;
};
