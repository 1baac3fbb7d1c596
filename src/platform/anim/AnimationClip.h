#pragma once
// A clip: keyframed local position, rotation and scale of named transforms under an animated
// root ("" is the root itself, "a/b" a path of children), plus events that call methods by name.
// Keys are interpolated linearly (rotations by slerp); before the first key and after the last
// the end values hold.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Methods.h"

namespace engine::anim {

enum class ClipProperty { LocalPosition, LocalRotation, LocalScale };

struct Curve {
    std::string path;
    ClipProperty property = ClipProperty::LocalPosition;
    std::vector<float> times;           // ascending
    std::vector<Vector3> values;        // position and scale keys
    std::vector<Quaternion> rotations;  // rotation keys

    Vector3 SampleVector(float t) const;
    Quaternion SampleRotation(float t) const;
    size_t keyCount() const { return times.size(); }
};

struct ClipEvent {
    float time = 0;
    std::string function;  // a method registered by name on a component of the animated object
    Arg argument;
};

class AnimationClip {
public:
    std::string name;
    bool loop = false;
    std::vector<Curve> curves;

    // Length in seconds: the given one, else the last key or event.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }
    const std::vector<ClipEvent>& events() const { return events_; }
    void AddEvent(ClipEvent e);

    // Where in the clip an unwrapped playing time falls (loops wrap, others clamp).
    float LocalTime(float playingTime) const;

    // Calls f for each event passed while the playing time goes from `from` to `to` (exclusive
    // of from, inclusive of to; with includeFrom also events exactly at from). When looping, every
    // pass counts; time running backward passes events in reverse.
    template <class F>
    void ForEachEventBetween(float from, float to, bool includeFrom, bool looping, F&& f) const;

private:
    float length_ = -1;
    std::vector<ClipEvent> events_;  // by time
};

template <class F>
void AnimationClip::ForEachEventBetween(float from, float to, bool includeFrom, bool looping, F&& f) const {
    if (events_.empty() || (from == to && !includeFrom)) return;
    float len = length();
    auto hit = [&](float at) {
        return to >= from ? (at > from || (includeFrom && at == from)) && at <= to
                          : (at < from || (includeFrom && at == from)) && at >= to;
    };
    if (!looping || len <= 0) {
        if (to >= from) {
            for (const ClipEvent& e : events_)
                if (hit(e.time)) f(e);
        } else {
            for (auto it = events_.rbegin(); it != events_.rend(); ++it)
                if (hit(it->time)) f(*it);
        }
        return;
    }
    long first = static_cast<long>(std::floor(std::min(from, to) / len));
    long last = static_cast<long>(std::floor(std::max(from, to) / len));
    if (to >= from) {
        for (long pass = first; pass <= last; ++pass)
            for (const ClipEvent& e : events_)
                if (float at = static_cast<float>(pass) * len + e.time; hit(at)) f(e);
    } else {
        for (long pass = last; pass >= first; --pass)
            for (auto it = events_.rbegin(); it != events_.rend(); ++it)
                if (float at = static_cast<float>(pass) * len + it->time; hit(at)) f(*it);
    }
}

}  // namespace engine::anim
