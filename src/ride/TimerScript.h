#pragma once
// The ride countdown. The launches set its limits before a timed ride opens; the component on
// the ride's countdown display counts game time down each physics step and, once the time has run
// out, ends the ride (BodyTrigger::timerStop) and hides the display.
#include "core/Core.h"
#include "ui/Text.h"

class TimerScript : public engine::Component {
public:
    static inline float timeLeftMax = 60;  // seconds the ride starts with
    static inline float timeLeft = 60;     // seconds left; negative once run out

    static void ResetClassState() {
        timeLeftMax = 60;
        timeLeft = 60;
    }

    engine::Handle<engine::ui::Text> timerText;  // the countdown text
    float endTime = 0;                           // game time at which the countdown reaches 0

    void Start() override;
    void FixedUpdate() override;

private:
    void Show();
};
