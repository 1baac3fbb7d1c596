#pragma once
// A small tool that scrubs the rider's climb onto the seat ("jumpToSeatStander") with two held
// buttons: held up it plays toward the end, let go it runs back to the start, easing in as the
// frame's time allows. It stops the state machine's own clock.
#include "core/Core.h"

namespace engine::anim {
class Animator;
}

class TestControlAnimator : public engine::Component {
    ENGINE_METHODS(TestControlAnimator, ENGINE_METHOD(Up), ENGINE_METHOD(Down))
public:
    engine::anim::Animator* anim = nullptr;  // on the same object
    engine::GameObject* slider = nullptr;    // held, not read
    bool upOn = false;
    float normalizedTime = 0;  // of the current state, as last read

    void Start() override;
    void Update() override;
    void Up() { upOn = true; }
    void Down() { upOn = false; }
};
