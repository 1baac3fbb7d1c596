#pragma once
// The ride timer's limits, set by the menu's launch before the ride scene opens. The countdown
// itself runs in the ride scene.
#include "core/Core.h"

class TimerScript : public engine::Component {
public:
    static inline float timeLeftMax = 0;  // seconds the ride starts with
    static inline float timeLeft = 0;     // seconds left

    static void ResetClassState() {
        timeLeftMax = 0;
        timeLeft = 0;
    }
};
