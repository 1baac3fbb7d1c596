#pragma once
// The trick numbers, their rates and what each action button turns the current trick into.
// Numbers only: the bike controller applies the outcome to the rider's animator and the chain.
#include <optional>

namespace TrickRules {

enum class Button { One, Two, Four };

// Points per whole unit of forward travel; none for 9, 15, 19, 21 and above 23 (the rate in
// force is kept).
std::optional<float> Rate(int trick);

struct Gates {
    int runNo = 0;             // story runs completed
    int chalengeComplete = 0;  // story challengers beaten
    float speedFill = 0;       // rear-wheel forward speed / 30
    bool highChairToFamingo = false;
};

struct Choice {
    enum class Kind { Set, Reset, Keep } kind = Kind::Reset;
    int trick = 0;                     // Set: the new "TrickNo"
    std::optional<int> addToChain;     // the trick appended to the chain (when not there yet)
    bool raiseHighChairToFamingo = false;
    bool clearHighChairToFamingo = false;
    bool raiseStoppieVariation = false;
    bool raiseCaptianAmerica = false;  // the follow-up of action four: also +50 score
    bool christPose = false;           // trick 20: the throttle and speed checks follow
};

// The first row of the button's table whose trick and gate match.
Choice Choose(Button button, int currentTrick, const Gates& gates);

// The chain multiplier: the combo count, at most 11.
inline int ComboMultiplier(int combo) { return combo > 11 ? 11 : combo; }

}  // namespace TrickRules
