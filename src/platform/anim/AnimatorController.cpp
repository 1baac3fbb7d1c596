/*
 * Searches a layer's states by name, the first match winning and -1 meaning none, and gathers
 * clips while skipping states without one.
 */
#include "anim/AnimatorController.h"

namespace engine::anim {

int AnimatorLayer::FindState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

std::vector<const AnimationClip*> AnimatorController::clips() const {
    std::vector<const AnimationClip*> out;
    // A clip shared by two states is listed twice.
    for (const auto& layer : layers)
        for (const auto& s : layer.states)
            if (s.clip) out.push_back(s.clip.get());
    return out;
}

}  // namespace engine::anim
