/*
 * Advances the countdown using the shown text as its only state, so no separate counter is kept.
 */
#include "ride/CountDown.h"

std::optional<CountDownStep> NextCountDownText(std::string_view text) {
    if (text.empty()) return CountDownStep{"3", false};
    if (text == "3") return CountDownStep{"2", false};
    if (text == "2") return CountDownStep{"1", false};
    if (text == "1") return CountDownStep{"", true};
    return std::nullopt;
}

void CountDown::NextNumber() {
    if (!countdown) return;
    auto step = NextCountDownText(countdown->text);
    if (!step) return;
    countdown->text = step->next;
    // The text is already empty by now, so a countdown activated again begins at "3".
    if (step->over) gameObject()->SetActive(false);
}
