/*
 * Plays an asset's tracks on scene objects. Play binds the tracks to their targets, sets the clock
 * to 0 and shows the first pose; after that Update feeds frame time to Advance, which moves the
 * clock, applies the wrap mode, calls Evaluate for the scene's state and then FireMarkers for the
 * markers passed. The bound lists run parallel to the asset's tracks by index, so they belong to
 * the asset that Bind last saw.
 */
#include "anim/Timeline.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"

namespace engine::anim {

// A duration of 0 or more is taken as it is, even if tracks run past it. Otherwise the latest end
// counts: an interval ending at 4, a segment starting at 3 for 2 seconds and a marker at 4.5 give
// 5.
float TimelineAsset::length() const {
    if (duration >= 0) return duration;
    float end = 0;
    for (const auto& a : activations)
        for (const auto& [s, e] : a.intervals) end = std::max(end, e);
    for (const auto& c : clips)
        for (const auto& seg : c.segments) end = std::max(end, seg.start + seg.duration);
    for (const auto& e : events)
        for (const auto& m : e.markers) end = std::max(end, m.time);
    return end;
}

void Timeline::SetAsset(std::shared_ptr<const TimelineAsset> asset) {
    // Stop reads the post-playback choices from the asset by the index of the bound tracks, so it
    // has to run before the asset is swapped.
    if (playing_) Stop();
    asset_ = std::move(asset);
}

GameObject* Timeline::Target(const std::string& path) const {
    if (path.empty()) return gameObject();
    Transform* t = transform()->Find(path);
    if (!t) log::Warn("timeline on '{}': no child '{}'", name(), path);
    return t ? t->gameObject() : nullptr;
}

void Timeline::Bind() {
    activations_.clear();
    clipBindings_.clear();
    if (!asset_) return;
    for (const auto& a : asset_->activations) {
        GameObject* go = Target(a.target);
        // The active state is noted here, before Evaluate first changes it, for
        // PostPlayback::Revert to restore. A missing target keeps its slot so that the indexes
        // still match.
        activations_.push_back({go, go && go->activeSelf()});
    }
    for (const auto& c : asset_->clips) {
        GameObject* go = Target(c.target);
        auto& list = clipBindings_.emplace_back();
        for (const auto& seg : c.segments) list.emplace_back(seg.clip, go ? go->transform() : nullptr);
    }
}

void Timeline::OnEnable() {
    if (playOnAwake_) Play();
}

void Timeline::OnDisable() {
    if (playing_) Stop();
}

void Timeline::Play() {
    if (!asset_) {
        log::Warn("timeline on '{}' has nothing to play", name());
        return;
    }
    Bind();
    playing_ = true;
    paused_ = false;
    time_ = 0;
    // Makes the first Advance include markers at exactly 0, which the open lower bound would
    // otherwise leave out.
    fireStart_ = true;
    Evaluate();
}

void Timeline::Pause() { paused_ = playing_; }
void Timeline::Resume() { paused_ = false; }

void Timeline::Stop() {
    if (!playing_) return;
    // Cleared before objects are switched: if a SetActive below disables this timeline, OnDisable
    // finds it no longer playing and onStopped is not called twice.
    playing_ = false;
    paused_ = false;
    if (asset_) {
        for (size_t i = 0; i < asset_->activations.size() && i < activations_.size(); ++i) {
            GameObject* go = activations_[i].target.get();
            if (!go) continue;
            switch (asset_->activations[i].post) {
                case PostPlayback::LeaveAsIs: break;
                case PostPlayback::Active: go->SetActive(true); break;
                case PostPlayback::Inactive: go->SetActive(false); break;
                case PostPlayback::Revert: go->SetActive(activations_[i].initial); break;
            }
        }
    }
    if (onStopped) onStopped();
}

void Timeline::SetTime(float t) {
    time_ = std::max(0.0f, t);
    // The next Advance counts from t exclusively, so a marker lying exactly at t stays silent.
    fireStart_ = false;
    if (playing_) Evaluate();
}

void Timeline::Update() {
    if (!playing_ || paused_) return;
    Advance(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Timeline::Advance(float dt) {
    if (!playing_ || paused_ || !asset_) return;
    Handle<Component> self(this);
    float len = asset_->length();
    float from = time_;
    time_ += dt;
    bool ended = false;
    if (time_ >= len) {
        switch (asset_->wrap) {
            case TimelineWrap::Loop:
                if (len > 0) {
                    // The rest of the old pass fires before the clock wraps. With length 10, time
                    // 9.5 and a step of 1, this covers 9.5 to 10, and the call at the end covers 0
                    // to 0.5 with 0 included.
                    FireMarkers(from, len, fireStart_);
                    fireStart_ = true;
                    while (time_ >= len) time_ -= len;
                    from = 0;
                } else {
                    time_ = 0;
                }
                break;
            // Playing goes on at the end. On the next step the range is empty, from len to len, so
            // the last markers do not fire again.
            case TimelineWrap::Hold: time_ = len; break;
            case TimelineWrap::None:
                time_ = len;
                ended = true;
                break;
        }
    }
    Evaluate();
    FireMarkers(from, time_, fireStart_);
    fireStart_ = false;
    if (ended && self && playing_) Stop();
}

void Timeline::Evaluate() {
    if (!asset_) return;
    for (size_t i = 0; i < asset_->activations.size() && i < activations_.size(); ++i) {
        GameObject* go = activations_[i].target.get();
        // The timeline's own object is left alone, since switching it off would disable the
        // timeline and so stop it.
        if (!go || go == gameObject()) continue;
        const auto& iv = asset_->activations[i].intervals;
        // The end is exclusive, so [0, 2) and [2, 4) join without a gap or overlap at 2.
        bool on = std::any_of(iv.begin(), iv.end(), [&](const auto& p) { return time_ >= p.first && time_ < p.second; });
        if (go->activeSelf() != on) go->SetActive(on);
    }
    for (size_t c = 0; c < asset_->clips.size() && c < clipBindings_.size(); ++c) {
        const auto& segments = asset_->clips[c].segments;
        for (size_t s = 0; s < segments.size(); ++s) {
            const ClipSegment& seg = segments[s];
            // Here both ends count, so a segment running to the end of the time line still gets
            // its last pose there. Where two segments meet, the earlier one in the list wins. A
            // segment starting at 2 with clipIn 0.5 passes 1.5 to LocalTime at time 3.
            if (time_ < seg.start || time_ > seg.start + seg.duration || !seg.clip) continue;
            clipBindings_[c][s].Apply(seg.clip->LocalTime(time_ - seg.start + seg.clipIn));
            break;
        }
    }
}

void Timeline::FireMarkers(float from, float to, bool includeFrom) {
    if (!asset_) return;
    Handle<Component> self(this);
    struct Due {
        float time;
        size_t track;
        const TimelineMarker* marker;
    };
    // Collected over all tracks first, so that methods are called in time order and not track by
    // track.
    std::vector<Due> due;
    for (size_t t = 0; t < asset_->events.size(); ++t)
        for (const auto& m : asset_->events[t].markers)
            if ((m.time > from || (includeFrom && m.time == from)) && m.time <= to) due.push_back({m.time, t, &m});
    // The stable sort keeps track order, then marker order, for markers at the same time.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
    auto asset = asset_;  // a handler may replace the asset
    for (const Due& d : due) {
        // Asked again before each call because the previous handler may have destroyed or disabled
        // this component; the remaining markers are then dropped.
        if (!self || !isActiveAndEnabled()) return;
        GameObject* go = Target(asset->events[d.track].target);
        if (go && !go->SendMessage(d.marker->method, d.marker->argument))
            log::Warn("timeline on '{}': no receiver for '{}'", name(), d.marker->method);
    }
}

}  // namespace engine::anim
