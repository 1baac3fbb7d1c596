#pragma once
// The data of an animation state machine: integer parameters, layers of states that each play
// a clip, and transitions that fire on parameter conditions and/or when a state's time is up.
// Transitions from any state are tried before the current state's own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "anim/AnimationClip.h"

namespace engine::anim {

struct AnimatorParameter {
    std::string name;
    int defaultValue = 0;
};

struct TransitionCondition {
    enum class Mode { Equals, NotEqual, Greater, Less };
    std::string parameter;
    Mode mode = Mode::Equals;
    int threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or any state
    int to = 0;
    std::vector<TransitionCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    float duration = 0;  // seconds of blend
    float offset = 0;    // normalised time the target starts at
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state holds the pose
    float speed = 1;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> transitions;

    int FindState(std::string_view name) const;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Every clip of every state, in layer and state order.
    std::vector<const AnimationClip*> clips() const;
};

}  // namespace engine::anim
