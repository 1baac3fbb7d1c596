/*
 * Plays one of several named clips on a game object and sends the clips' events to it. Play and
 * CrossFade make one state the playing one and stop the rest; Update then gives the frame time to
 * Advance, which moves the time, applies the pose through Sample and sends the events passed. The
 * fade's length, elapsed time and starting pose belong to the component, not to a state, so one
 * fade runs at a time.
 */
#include "anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"

namespace engine::anim {

// Adds each clip anew through AddClip, so the copy's bindings are made with its own transform and
// its states start stopped at time 0.
Animation::Animation(const Animation& o)
    : Component(o), defaultClip_(o.defaultClip_), playAutomatically_(o.playAutomatically_), wrapMode_(o.wrapMode_) {
    for (const auto& s : o.states_) AddClip(s->binding_.sharedClip(), s->name_);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name;
    // A known name only gets a new binding, so pointers handed out by state() stay valid and the
    // time and play state carry over.
    if (AnimationState* existing = state(name)) {
        existing->binding_ = ClipBinding(std::move(clip), transform());
        return;
    }
    auto s = std::make_unique<AnimationState>();
    s->name_ = std::move(name);
    s->binding_ = ClipBinding(std::move(clip), transform());
    if (defaultClip_.empty()) defaultClip_ = s->name_;
    states_.push_back(std::move(s));
}

AnimationState* Animation::state(std::string_view name) {
    for (auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    if (s.wrapMode_ != WrapMode::Default) return s.wrapMode_;
    if (wrapMode_ != WrapMode::Default) return wrapMode_;
    return s.clip() && s.clip()->loop ? WrapMode::Loop : WrapMode::Once;
}

void Animation::Start() {
    if (playAutomatically_ && !defaultClip_.empty()) Play(defaultClip_);
}

bool Animation::Play() { return !defaultClip_.empty() && Play(defaultClip_); }

bool Animation::Play(std::string_view name) {
    AnimationState* target = state(name);
    if (!target) {
        log::Warn("animation on '{}' has no clip '{}'", this->name(), name);
        return false;
    }
    for (auto& s : states_) {
        if (s.get() == target) continue;
        s->playing_ = false;
        s->time_ = 0;
    }
    fadeLength_ = 0;
    fadeFrom_ = {};
    // fireStart_ lets an event at exactly time 0 fire, which the exclusive lower bound would
    // otherwise drop; a clip already playing must not fire it twice.
    if (!target->playing_) target->fireStart_ = target->time_ == 0;
    target->playing_ = true;
    Sample(*target, nullptr, 1);
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = state(name);
    if (!target) {
        log::Warn("animation on '{}' has no clip '{}'", this->name(), name);
        return;
    }
    if (fadeLength <= 0) {
        Play(name);
        return;
    }
    // Taken before the target is first sampled, so the blend starts from the pose of this moment.
    fadeFrom_ = target->binding_.Capture();
    fadeLength_ = fadeLength;
    fadeElapsed_ = 0;
    for (auto& s : states_)
        if (s.get() != target) {
            s->playing_ = false;
            s->time_ = 0;
        }
    if (!target->playing_) target->fireStart_ = target->time_ == 0;
    target->playing_ = true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->playing_ = false;
        s->time_ = 0;
    }
    fadeLength_ = 0;
    fadeFrom_ = {};
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name_ == name) return s->playing_;
    return false;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

void Animation::Sample(AnimationState& s, const PoseSnapshot* from, float weight) {
    const AnimationClip* clip = s.clip();
    if (!clip) return;
    float len = clip->length();
    float t = s.time_;
    if (EffectiveWrap(s) == WrapMode::Loop && len > 0) {
        // fmod keeps the sign: with a length of 2, a time of -0.5 stays -0.5 and becomes 1.5 by
        // adding the length.
        t = std::fmod(t, len);
        if (t < 0) t += len;
    } else {
        t = std::clamp(t, 0.0f, len);
    }
    s.binding_.Apply(t, from, weight);
}

void Animation::Update() { Advance(Time::deltaTime()); }

void Animation::Advance(float dt) {
    Handle<Component> self(this);
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.playing_) continue;
        float from = s.time_;
        s.time_ += dt * s.speed_;
        float weight = 1;
        if (fadeLength_ > 0) {
            fadeElapsed_ += std::fabs(dt);
            weight = std::min(1.0f, fadeElapsed_ / fadeLength_);
        }
        Sample(s, weight < 1 ? &fadeFrom_ : nullptr, weight);
        if (weight >= 1) {
            fadeLength_ = 0;
            fadeFrom_ = {};
        }
        const AnimationClip* clip = s.clip();
        WrapMode wrap = EffectiveWrap(s);
        // Events: a loop fires every pass; a clip played once fires up to its end.
        std::vector<ClipEvent> due;
        if (clip) {
            float len = clip->length();
            // Both ends stop at the clip length when not looping, so a ClampForever clip of length
            // 1 going from 1.2 to 1.3 gets the empty range 1 to 1 and does not repeat its end
            // event.
            float to = wrap == WrapMode::Loop ? s.time_ : std::min(s.time_, len);
            float start = wrap == WrapMode::Loop ? from : std::min(from, len);
            clip->ForEachEventBetween(start, to, s.fireStart_, wrap == WrapMode::Loop, [&](const ClipEvent& e) { due.push_back(e); });
            s.fireStart_ = false;
            if (wrap == WrapMode::Once && s.time_ >= len) {
                s.playing_ = false;
                s.time_ = 0;
            }
        }
        // Sent only after the state is up to date, so a handler for the end event finds the clip
        // stopped and can play it again. The handle tells when a handler has destroyed this
        // component.
        for (const ClipEvent& e : due) {
            if (!self || !isActiveAndEnabled()) return;
            gameObject()->SendMessage(e.function, e.argument);
        }
        if (!self || !isActiveAndEnabled()) return;
    }
}

}  // namespace engine::anim
