#pragma once
// The legacy clip player: named clips played one at a time, looped or once, cross-faded, with
// their time settable (the crowd of the ride scenes jumps each member to a random time).
// A clip played once stops at its end and keeps its last pose.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "anim/ClipBinding.h"
#include "core/Component.h"

namespace engine::anim {

enum class WrapMode { Default, Once, Loop, ClampForever };

class AnimationState {
public:
    const std::string& name() const { return name_; }
    const AnimationClip* clip() const { return binding_.clip(); }
    float length() const { return clip() ? clip()->length() : 0; }
    float time() const { return time_; }
    void SetTime(float t) { time_ = t; }
    float normalizedTime() const { return length() > 0 ? time_ / length() : 0; }
    void SetNormalizedTime(float n) { time_ = n * length(); }
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode w) { wrapMode_ = w; }
    bool playing() const { return playing_; }

private:
    friend class Animation;
    std::string name_;
    ClipBinding binding_;
    float time_ = 0;
    float speed_ = 1;
    WrapMode wrapMode_ = WrapMode::Default;
    bool playing_ = false;
    bool fireStart_ = false;
};

class Animation : public Component {
    ENGINE_CLONEABLE(Animation)
public:
    Animation() = default;
    Animation(const Animation& o);

    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    // The clip played on start when playAutomatically is set.
    void SetClip(std::string_view name) { defaultClip_ = name; }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }
    // Wrap mode of states whose own is Default (and of clips that do not loop themselves).
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode w) { wrapMode_ = w; }

    // Plays the clip, stopping the others; a clip already playing is not rewound.
    bool Play(std::string_view name);
    bool Play();
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    AnimationState* state(std::string_view name);
    int clipCount() const { return static_cast<int>(states_.size()); }

    // Advances by dt seconds (what Update does with the frame's time).
    void Advance(float dt);

    void Start() override;
    void Update() override;

private:
    WrapMode EffectiveWrap(const AnimationState& s) const;
    void Sample(AnimationState& s, const PoseSnapshot* from, float weight);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Default;
    PoseSnapshot fadeFrom_;
    float fadeLength_ = 0, fadeElapsed_ = 0;
};

}  // namespace engine::anim
