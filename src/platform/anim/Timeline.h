#pragma once
// A player for cut scenes and camera sequences: tracks laid on one time line. An activation
// track shows its object during its intervals; a clip track plays clips on its object's
// transforms; an event track calls methods by name at given times. Targets are paths below
// the timeline's object ("" is the object itself). Plays in game time unless told otherwise.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "anim/ClipBinding.h"
#include "core/Component.h"
#include "core/Methods.h"

namespace engine::anim {

enum class TimelineWrap { None, Hold, Loop };
enum class PostPlayback { LeaveAsIs, Active, Inactive, Revert };

struct ActivationTrack {
    std::string target;
    std::vector<std::pair<float, float>> intervals;  // [start, end)
    PostPlayback post = PostPlayback::LeaveAsIs;
};

struct ClipSegment {
    float start = 0, duration = 0, clipIn = 0;
    std::shared_ptr<const AnimationClip> clip;
};

struct ClipTrack {
    std::string target;
    std::vector<ClipSegment> segments;
};

struct TimelineMarker {
    float time = 0;
    std::string method;
    Arg argument;
};

struct EventTrack {
    std::string target;
    std::vector<TimelineMarker> markers;
};

struct TimelineAsset {
    std::string name;
    float duration = -1;  // -1: the end of the last track
    TimelineWrap wrap = TimelineWrap::None;
    std::vector<ActivationTrack> activations;
    std::vector<ClipTrack> clips;
    std::vector<EventTrack> events;

    float length() const;
};

class Timeline : public Component {
    ENGINE_CLONEABLE(Timeline)
public:
    Timeline() = default;
    Timeline(const Timeline& o) : Component(o), asset_(o.asset_), playOnAwake_(o.playOnAwake_), unscaledTime_(o.unscaledTime_) {}

    void SetAsset(std::shared_ptr<const TimelineAsset> asset);
    const TimelineAsset* asset() const { return asset_.get(); }
    // Starts playing whenever the object becomes active (on by default).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool on) { unscaledTime_ = on; }

    void Play();   // from the start
    void Pause();
    void Resume();
    void Stop();   // applies the post-playback states and calls onStopped
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    void SetTime(float t);  // jumps without firing markers
    float duration() const { return asset_ ? asset_->length() : 0; }

    // Called when playing stops, at the end or by Stop().
    std::function<void()> onStopped;

    // Advances by dt seconds (what Update does with the frame's time).
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Bind();
    void Evaluate();
    void FireMarkers(float from, float to, bool includeFrom);
    GameObject* Target(const std::string& path) const;

    std::shared_ptr<const TimelineAsset> asset_;
    bool playOnAwake_ = true;
    bool unscaledTime_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool fireStart_ = false;
    float time_ = 0;
    struct BoundActivation {
        Handle<GameObject> target;
        bool initial = false;
    };
    std::vector<BoundActivation> activations_;
    std::vector<std::vector<ClipBinding>> clipBindings_;  // per clip track, per segment
};

}  // namespace engine::anim
