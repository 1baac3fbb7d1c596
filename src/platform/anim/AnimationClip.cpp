/*
 * Samples keyframed curves, works out a clip's length and wraps playing time into it. Both
 * samplers share Locate, which needs the key times ascending, and AddEvent keeps the events sorted
 * so they can be walked in time order.
 */
#include "anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

namespace {

// Index of the key at or before t and the blend toward the next.
std::pair<size_t, float> Locate(const std::vector<float>& times, float t) {
    if (times.size() < 2 || t <= times.front()) return {0, 0.0f};
    if (t >= times.back()) return {times.size() - 1, 0.0f};
    // The first key later than t; with times 0, 1, 2 and t = 1.5 that is index 2, giving key 1 and
    // a blend of 0.5.
    size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    size_t lo = hi - 1;
    float span = times[hi] - times[lo];
    return {lo, span > 0 ? (t - times[lo]) / span : 0.0f};
}

}  // namespace

Vector3 Curve::SampleVector(float t) const {
    if (values.empty()) return {};
    auto [i, f] = Locate(times, t);
    if (f <= 0 || i + 1 >= values.size()) return values[std::min(i, values.size() - 1)];
    return values[i] + (values[i + 1] - values[i]) * f;
}

Quaternion Curve::SampleRotation(float t) const {
    if (rotations.empty()) return Quaternion::identity();
    auto [i, f] = Locate(times, t);
    if (f <= 0 || i + 1 >= rotations.size()) return rotations[std::min(i, rotations.size() - 1)];
    return Quaternion::Slerp(rotations[i], rotations[i + 1], f);
}

float AnimationClip::length() const {
    // A negative length_ means none was set; a set length of 0 counts.
    if (length_ >= 0) return length_;
    float end = 0;
    for (const Curve& c : curves)
        if (!c.times.empty()) end = std::max(end, c.times.back());
    for (const ClipEvent& e : events_) end = std::max(end, e.time);
    return end;
}

void AnimationClip::AddEvent(ClipEvent e) {
    // Events of equal time stay in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time, [](float t, const ClipEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

float AnimationClip::LocalTime(float playingTime) const {
    float len = length();
    if (len <= 0) return 0;
    if (!loop) return std::clamp(playingTime, 0.0f, len);
    float t = std::fmod(playingTime, len);
    return t < 0 ? t + len : t;
}

}  // namespace engine::anim
