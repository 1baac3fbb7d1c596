#include "ride/TimerScript.h"

#include <cmath>

#include "bike/BodyTrigger.h"

void TimerScript::Update() {
    if (BodyTrigger::finish || stopped_) return;
    timeLeft = std::max(0.0f, timeLeft - engine::Time::deltaTime());
    if (timerText) timerText->text = std::to_string(static_cast<int>(std::ceil(timeLeft)));
    if (timeLeft <= 0) {
        stopped_ = true;
        BodyTrigger::timerStop = true;
    }
}
