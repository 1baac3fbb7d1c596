#pragma once
// Moves an object's local position or scale to a value over a time, eased, then calls back.
// UI widgets move the same way: their rect position is the Transform's local position. Tweens
// follow game time (a paused game holds them) unless asked for real time, and advance at the
// start of each frame. A new tween of the same kind on the same object replaces the running
// one (which then never calls back); a destroyed object's tween ends silently.
#include <cstdint>
#include <functional>

#include "core/Engine.h"
#include "core/Math.h"

namespace engine::ui {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack };

float Evaluate(Ease ease, float t);

struct TweenOptions {
    Ease ease = Ease::Linear;
    bool unscaledTime = false;
    float delay = 0;  // seconds before it starts (the start value is taken then)
    std::function<void()> onComplete = nullptr;
};

using TweenId = uint64_t;

class Tween {
public:
    static TweenId MoveLocal(Transform* target, const Vector3& to, float seconds, TweenOptions options = {});
    static TweenId ScaleLocal(Transform* target, const Vector3& to, float seconds, TweenOptions options = {});
    // Stops without calling back.
    static void Cancel(TweenId id);
    static void CancelAll(const Transform* target);
    static bool IsTweening(const Transform* target);
    static size_t activeCount();
};

// Runs the tweens in the frame loop; added to the engine on first use.
class TweenSystem : public System {
public:
    void BeginFrame() override;

private:
    friend class Tween;
    enum class Kind { Position, Scale };
    struct Running {
        TweenId id;
        Handle<GameObject> target;
        Kind kind;
        Vector3 from, to;
        float duration, elapsed = 0, delay;
        bool started = false, cancelled = false;
        TweenOptions options;
    };
    static TweenSystem& Get();
    TweenId Start(Transform* target, Kind kind, const Vector3& to, float seconds, TweenOptions options);
    std::vector<Running> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace engine::ui
