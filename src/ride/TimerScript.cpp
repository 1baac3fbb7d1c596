#include "ride/TimerScript.h"

#include "bike/BodyTrigger.h"
#include "menu/MainmenuManager.h"

void TimerScript::Show() {
    if (timerText) timerText->text = "TIME : " + std::to_string(static_cast<int>(timeLeft)) + "s";
}

void TimerScript::Start() {
    endTime = engine::Time::time() + timeLeft;
    Show();
}

void TimerScript::FixedUpdate() {
    if (timeLeft >= 0) {
        timeLeft = endTime - engine::Time::time();
        Show();
        return;
    }
    if (BodyTrigger::timerStop) return;
    // Watching the opponent's recorded run: its end is the replay's, not the clock's.
    if (MainmenuManager::gameMode != 17) BodyTrigger::timerStop = true;
    gameObject()->SetActive(false);
}
