/*
 * Steps position and scale changes once per frame until each reaches its target. Tween's static
 * calls go to one engine-owned TweenSystem, where Start appends an entry and BeginFrame advances
 * it, applies the eased value and runs its callback. Stopping an entry only sets its cancelled
 * flag; BeginFrame removes flagged entries after its loop.
 */
#include "ui/tween/Tween.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"

namespace engine::ui {

float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InOutSine: return 0.5f * (1 - std::cos(kPi * t));
        // Overshoots before settling: t = 0.5 gives u = -0.5 and 0.25 * 0.35079 + 1, about 1.088,
        // so callers must accept results above 1.
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

TweenSystem& TweenSystem::Get() {
    auto& eng = Engine::Get();
    if (auto* s = eng.GetSystem<TweenSystem>()) return *s;
    return *eng.AddSystem<TweenSystem>();
}

// Returns 0 without a target; real ids count up from 1, so 0 matches no tween.
TweenId TweenSystem::Start(Transform* target, Kind kind, const Vector3& to, float seconds, TweenOptions options) {
    if (!target) {
        log::Warn("tween of a missing object ignored");
        return 0;
    }
    // Flagged, not erased: a callback inside BeginFrame may get here, and erasing would shift
    // entries its loop has yet to visit.
    for (auto& t : tweens_)
        if (t.kind == kind && t.target.get() == target->gameObject()) t.cancelled = true;
    Running r;
    r.id = nextId_++;
    r.target = target->gameObject();
    r.kind = kind;
    r.to = to;
    // Zero, negative, infinite and NaN lengths become 0, which BeginFrame treats as finished on
    // the first step instead of dividing by it.
    r.duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    r.delay = std::isfinite(options.delay) && options.delay > 0 ? options.delay : 0;
    r.options = std::move(options);
    tweens_.push_back(std::move(r));
    return tweens_.back().id;
}

void TweenSystem::BeginFrame() {
    // Callbacks may start or cancel tweens: those started now wait for the next frame.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        if (tweens_[i].cancelled) continue;
        GameObject* go = tweens_[i].target.get();
        if (!go) {
            tweens_[i].cancelled = true;
            continue;
        }
        Running& r = tweens_[i];
        float dt = r.options.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        Transform* t = go->transform();
        if (!r.started) {
            if (r.delay > 0) {
                // With a delay of 0.05 and frames of 0.02 the rest runs 0.03, 0.01, -0.01; the
                // third frame then starts the tween with dt = 0.01.
                r.delay -= dt;
                if (r.delay > 0) continue;
                dt = -r.delay;  // what is left of this frame after the delay
            }
            r.started = true;
            r.from = r.kind == Kind::Position ? t->localPosition() : t->localScale();
        }
        r.elapsed += dt;
        float progress = r.duration > 0 ? r.elapsed / r.duration : 1;
        float w = Evaluate(r.options.ease, progress);
        Vector3 v = progress >= 1 ? r.to : r.from + (r.to - r.from) * w;
        if (r.kind == Kind::Position) t->SetLocalPosition(v);
        else t->SetLocalScale(v);
        if (progress >= 1) {
            // Set before the callback, so IsTweening and activeCount called from it leave this
            // tween out.
            r.cancelled = true;
            // Moved into a local because the callback may start a tween, and growing tweens_ would
            // relocate the function while it runs.
            if (auto done = std::move(tweens_[i].options.onComplete)) done();
        }
    }
    std::erase_if(tweens_, [](const Running& r) { return r.cancelled; });
}

TweenId Tween::MoveLocal(Transform* target, const Vector3& to, float seconds, TweenOptions options) {
    return TweenSystem::Get().Start(target, TweenSystem::Kind::Position, to, seconds, std::move(options));
}

TweenId Tween::ScaleLocal(Transform* target, const Vector3& to, float seconds, TweenOptions options) {
    return TweenSystem::Get().Start(target, TweenSystem::Kind::Scale, to, seconds, std::move(options));
}

void Tween::Cancel(TweenId id) {
    for (auto& t : TweenSystem::Get().tweens_)
        if (t.id == id) t.cancelled = true;
}

void Tween::CancelAll(const Transform* target) {
    if (!target) return;
    for (auto& t : TweenSystem::Get().tweens_)
        if (t.target.get() == target->gameObject()) t.cancelled = true;
}

// A tween still waiting out its delay counts as well.
bool Tween::IsTweening(const Transform* target) {
    if (!target) return false;
    for (auto& t : TweenSystem::Get().tweens_)
        if (!t.cancelled && t.target.get() == target->gameObject()) return true;
    return false;
}

size_t Tween::activeCount() {
    size_t n = 0;
    for (auto& t : TweenSystem::Get().tweens_)
        if (!t.cancelled) ++n;
    return n;
}

}  // namespace engine::ui
