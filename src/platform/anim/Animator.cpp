/*
 * Runs one state machine per layer of a controller and poses the object with the current state's
 * clip. Advance takes at most one transition for a layer, moves its time, applies the pose and
 * then sends the events passed. Enter is the one way into a state, used by Play, by transitions
 * and for the default state. Transitions are decided by the integer parameters that game code sets
 * and by exit times.
 */
#include "anim/Animator.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"

namespace engine::anim {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    layers_.clear();
    if (!controller_) return;
    layers_.resize(controller_->layers.size());
    // Only missing parameters get their default, so values set before the controller, or under an
    // earlier one, survive.
    for (const auto& p : controller_->parameters)
        if (!params_.count(p.name)) params_.emplace(p.name, p.defaultValue);
}

void Animator::SetInteger(std::string_view name, int value) {
    auto it = params_.find(name);
    if (it == params_.end()) {
        // Kept anyway: game code may hold state in a parameter the controller does not use.
        if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
            log::Warn("animator on '{}' has no parameter '{}'", this->name(), name);
            warned_.emplace_back(name);
        }
        params_.emplace(std::string(name), value);
        return;
    }
    it->second = value;
}

// An unknown parameter reads as 0, and Holds compares against that 0 too.
int Animator::GetInteger(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0 : it->second;
}

int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers.size()) : 0; }

std::vector<const AnimationClip*> Animator::animationClips() const {
    return controller_ ? controller_->clips() : std::vector<const AnimationClip*>{};
}

float Animator::StateLength(size_t layer, int state) const {
    const auto& s = controller_->layers[layer].states[static_cast<size_t>(state)];
    return s.clip ? s.clip->length() : 0;
}

void Animator::OnEnable() {
    // Re-enabled machines start over from their default states.
    for (auto& ls : layers_) ls = LayerState{};
}

void Animator::Update() { Advance(Time::deltaTime() * speed_); }

void Animator::Enter(size_t layer, int state, float normalizedTime, float blend) {
    LayerState& ls = layers_[layer];
    const AnimatorState& s = controller_->layers[layer].states[static_cast<size_t>(state)];
    ClipBinding next(s.clip, transform());
    ls.blendFrom = {};
    ls.blendDuration = ls.blendElapsed = 0;
    if (blend > 0 && ls.state >= 0) {
        // Captured before the new state is applied, so the blend starts from the present pose. A
        // layer not yet in a state does not blend and takes the new pose at once.
        ls.blendFrom = next.Capture();
        ls.blendDuration = blend;
    }
    ls.binding = std::move(next);
    ls.state = state;
    ls.time = normalizedTime * StateLength(layer, state);
    // Entering part-way must not fire an event lying exactly at the entry point.
    ls.fireStart = normalizedTime == 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) {
        log::Warn("animator on '{}' has no controller; cannot play '{}'", name(), stateName);
        return;
    }
    if (layers_.size() != controller_->layers.size()) layers_.resize(controller_->layers.size());
    // A negative layer searches them all and takes the first that has the state; a given layer is
    // the only one tried.
    for (size_t l = 0; l < controller_->layers.size(); ++l) {
        if (layer >= 0 && static_cast<size_t>(layer) != l) continue;
        int s = controller_->layers[l].FindState(stateName);
        if (s < 0) continue;
        Enter(l, s, normalizedTime, 0);
        ApplyPose(l);
        return;
    }
    log::Warn("animator on '{}' has no state '{}' on layer {}", name(), stateName, layer);
}

bool Animator::Holds(const AnimatorTransition& t, const LayerState& ls) const {
    for (const auto& c : t.conditions) {
        int v = GetInteger(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case TransitionCondition::Mode::Equals: ok = v == c.threshold; break;
            case TransitionCondition::Mode::NotEqual: ok = v != c.threshold; break;
            case TransitionCondition::Mode::Greater: ok = v > c.threshold; break;
            case TransitionCondition::Mode::Less: ok = v < c.threshold; break;
        }
        if (!ok) return false;
    }
    // The layer's time is not wrapped, so a looping clip can have an exit time of 2.5, met halfway
    // through the third pass. A state without a clip, or with one of zero length, counts as 1.
    if (t.hasExitTime) {
        float len = ls.binding ? ls.binding.clip()->length() : 0;
        float normalized = len > 0 ? ls.time / len : 1;
        if (normalized < t.exitTime) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    if (!controller_) return;
    if (layers_.size() != controller_->layers.size()) layers_.resize(controller_->layers.size());
    Handle<Component> self(this);
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorLayer& layer = controller_->layers[l];
        if (layer.states.empty()) continue;
        LayerState& ls = layers_[l];
        // A layer without a valid state enters its default here, so the transitions below can
        // already leave it in the same call.
        if (ls.state < 0 || ls.state >= static_cast<int>(layer.states.size()))
            Enter(l, std::clamp(layer.defaultState, 0, static_cast<int>(layer.states.size()) - 1), 0, 0);

        bool moved = false;
        // Pass 0 tries transitions from any state, pass 1 those from the current state, each in
        // list order; the first that holds wins and ends the search.
        for (int pass = 0; pass < 2 && !moved; ++pass) {
            for (const AnimatorTransition& t : layer.transitions) {
                bool applies = pass == 0 ? t.from == AnimatorTransition::kAnyState : t.from == ls.state;
                if (!applies || t.to < 0 || t.to >= static_cast<int>(layer.states.size())) continue;
                // Otherwise an any-state transition would restart its target on each Advance while
                // its conditions hold.
                if (t.to == ls.state && !t.canTransitionToSelf) continue;
                if (!Holds(t, ls)) continue;
                Enter(l, t.to, t.offset, t.duration);
                moved = true;
                break;
            }
        }

        // Read after Enter, so events are counted from the new state's offset, not from the old
        // state's time.
        float from = ls.time;
        ls.time += dt * layer.states[static_cast<size_t>(ls.state)].speed;
        if (ls.blendDuration > 0) ls.blendElapsed += std::fabs(dt);
        ApplyPose(l);
        FireEvents(ls, from, ls.time);
        if (!self || !isActiveAndEnabled()) return;  // an event switched this machine off
    }
}

void Animator::ApplyPose(size_t layer) {
    LayerState& ls = layers_[layer];
    if (!ls.binding) return;
    // With a duration of 0.1 and 0.05 elapsed the weight is 0.5.
    float weight = ls.blendDuration > 0 ? std::min(1.0f, ls.blendElapsed / ls.blendDuration) : 1.0f;
    ls.binding.Apply(ls.binding.clip()->LocalTime(ls.time), weight < 1 ? &ls.blendFrom : nullptr, weight);
    if (weight >= 1) {
        ls.blendDuration = ls.blendElapsed = 0;
        ls.blendFrom = {};
    }
}

void Animator::FireEvents(LayerState& ls, float from, float to) {
    if (!ls.binding) return;
    std::vector<ClipEvent> due;
    ls.binding.clip()->ForEachEventBetween(from, to, ls.fireStart, ls.binding.clip()->loop, [&](const ClipEvent& e) { due.push_back(e); });
    // Cleared before the events go out: a handler may call Play, which sets it anew for the state
    // it enters. Events are copied to due for the same reason, as Play replaces the binding being
    // read.
    ls.fireStart = false;
    if (due.empty()) return;
    Handle<Component> self(this);
    for (const ClipEvent& e : due) {
        if (!self || !isActiveAndEnabled()) return;
        if (!gameObject()->SendMessage(e.function, e.argument) &&
            std::find(warned_.begin(), warned_.end(), e.function) == warned_.end()) {
            log::Warn("animation event '{}' on '{}' has no receiver", e.function, name());
            warned_.push_back(e.function);
        }
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return info;
    const AnimatorLayer& L = controller_->layers[static_cast<size_t>(layer)];
    if (L.states.empty()) return info;
    // Before the first Advance the layer is in no state, so the default one is reported at time 0.
    int s = static_cast<size_t>(layer) < layers_.size() ? layers_[static_cast<size_t>(layer)].state : -1;
    float time = s >= 0 ? layers_[static_cast<size_t>(layer)].time : 0;
    if (s < 0) s = std::clamp(L.defaultState, 0, static_cast<int>(L.states.size()) - 1);
    const AnimatorState& st = L.states[static_cast<size_t>(s)];
    info.name = st.name;
    info.length = st.clip ? st.clip->length() : 0;
    info.normalizedTime = info.length > 0 ? time / info.length : 0;
    info.speed = st.speed;
    info.loop = st.clip && st.clip->loop;
    return info;
}

bool Animator::IsInTransition(int layer) const {
    // True until the blend reaches full weight in ApplyPose; a transition of duration 0 never
    // shows here.
    return layer >= 0 && static_cast<size_t>(layer) < layers_.size() && layers_[static_cast<size_t>(layer)].blendDuration > 0;
}

}  // namespace engine::anim
