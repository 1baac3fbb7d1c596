#pragma once
// The 3-2-1 before a ride; its animation calls NextNumber on each beat.
#include "core/Core.h"
#include "ui/Text.h"

class CountDown : public engine::Component {
    ENGINE_METHODS(CountDown, ENGINE_METHOD(NextNumber))
public:
    engine::Handle<engine::ui::Text> countdown;

    // "" -> "3" -> "2" -> "1" -> "" and the countdown goes; any other text stays.
    void NextNumber();
};

// The text that follows `text` on the next beat, and whether the countdown is over with it.
struct CountDownStep {
    const char* next;
    bool over;
};
std::optional<CountDownStep> NextCountDownText(std::string_view text);
