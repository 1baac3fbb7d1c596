#pragma once
// The ride timer. The menu's launch sets its limits before the ride scene opens; the component
// on the ride's timer display counts game time down while the ride runs and ends the ride
// (BodyTrigger::timerStop) when none is left.
#include "core/Core.h"
#include "ui/Text.h"

class TimerScript : public engine::Component {
public:
    static inline float timeLeftMax = 0;  // seconds the ride starts with
    static inline float timeLeft = 0;     // seconds left

    static void ResetClassState() {
        timeLeftMax = 0;
        timeLeft = 0;
    }

    engine::Handle<engine::ui::Text> timerText;
    void Update() override;

private:
    bool stopped_ = false;  // this scene's timer already ended the ride
};
