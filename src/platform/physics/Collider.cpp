/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it. Trigger changes
 * mark a registered collider dirty. Apart from OnEnable, calls reach the world through
 * LiveWorld(), which gives null once that world is gone.
 */
#include "physics/Collider.h"

#include <cmath>

#include "physics/BulletMath.h"
#include "physics/PhysicsSystem.h"

namespace engine::physics {

namespace {
uint64_t NextColliderId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Collider::Collider() : id_(NextColliderId()) {}

// A copy gets its own id and starts unregistered, without shape or body.
Collider::Collider(const Collider& o)
    : Component(o), isTrigger_(o.isTrigger_), friction_(o.friction_), bounciness_(o.bounciness_), id_(NextColliderId()) {}

Collider::~Collider() {
    if (auto* w = LiveWorld()) {
        if (registered_) w->Remove(this);
        w->Forget(this);
    }
}

PhysicsWorld* Collider::LiveWorld() const { return worldLife_.expired() ? nullptr : world_; }

void Collider::OnEnable() { PhysicsSystem::Get().world().Add(this); }

void Collider::OnDisable() {
    if (auto* w = LiveWorld()) w->Remove(this);
}

void Collider::SetIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    MarkDirty();
}

void Collider::SetFriction(float f) { friction_ = std::isfinite(f) && f >= 0 ? f : 0; }
// 1.7 becomes 1, but infinity and NaN become 0.
void Collider::SetBounciness(float b) { bounciness_ = std::isfinite(b) ? std::clamp(b, 0.0f, 1.0f) : 0; }

Rigidbody* Collider::attachedRigidbody() const {
    // Pending changes are built first, since body_ may be stale until then.
    if (auto* w = LiveWorld()) w->Flush();
    return body_;
}

void Collider::MarkDirty() {
    if (auto* w = LiveWorld(); w && registered_) w->MarkDirty(this);
}

}  // namespace engine::physics
