#pragma once
// Test components that some scenes still hold: they read the controllers and match button
// sequences, and nothing acts on what they find.
#include <string>
#include <vector>

#include "core/Core.h"

// Polls the buttons of the eighth game controller and the first button of any.
class InputManager : public engine::Component {
public:
    void Update() override;
};

// A button sequence ("1" to "4"), each button within 5 s of the one before. The pressed button
// would come in keyString ("Action1" to "Action4"), which nothing sets, so it never matches.
class KeyCombo {
public:
    static inline std::string keyString;
    static void ResetClassState() { keyString.clear(); }
    static constexpr float kAllowed = 5;

    explicit KeyCombo(std::vector<std::string> buttons) : buttons_(std::move(buttons)) {}
    // Whether the sequence completed with this frame's input.
    bool Check(float now);

private:
    std::vector<std::string> buttons_;
    size_t next_ = 0;
    float lastPress_ = 0;
};

class Test : public engine::Component {
public:
    void Update() override {
        (void)first_.Check(engine::Time::time());
        (void)second_.Check(engine::Time::time());
    }

private:
    KeyCombo first_{{"1", "2", "4"}};
    KeyCombo second_{{"2", "2", "1"}};
};
