// Which colliders may touch, and rays.
#include "physics/PhysicsWorld.h"

#include <functional>

#include "core/Log.h"
#include "physics/Joint.h"
#include "physics/WorldInternals.h"

namespace engine::physics {

using namespace bt;
using namespace internal;

// -------------------------------------------------------------------------------------------
// Filtering

void PhysicsWorld::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    // The smaller id comes first, so (a, b) and (b, a) share one entry.
    auto key = std::minmax(a->id_, b->id_);
    bool changed = ignore ? ignoredPairs_.insert(key).second : ignoredPairs_.erase(key) > 0;
    if (!changed) return;
    // The rule is only recorded here. The flags leave it to a later Flush to act on, so a call
    // that changes nothing costs nothing more.
    const_cast<Collider*>(a)->refilter_ = true;
    anyDirty_ = true;
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    return a && b && ignoredPairs_.count(std::minmax(a->id_, b->id_)) > 0;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        log::Error("IgnoreLayerCollision: layers {} and {} must be 0..31", a, b);
        return;
    }
    uint32_t before = layerMatrix_[a];
    if (ignore) {
        // The matrix is kept symmetric: ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of
        // row 5. A set bit means the layers collide.
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
    // Both rows change together, so comparing row a is enough.
    if (layerMatrix_[a] == before) return;
    for (Collider* c : colliders_) {
        int l = LayerOf(c);
        if (l == a || l == b) c->refilter_ = true;
    }
    anyDirty_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // A layer out of range reports false, which means not ignored.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return ((layerMatrix_[a] >> b) & 1u) == 0;
}

bool PhysicsWorld::MayCollide(const Collider* a, const Collider* b) const {
    // The layers index the matrix without a range check, so LayerOf must give 0..31.
    int la = LayerOf(a), lb = LayerOf(b);
    if (((layerMatrix_[la] >> lb) & 1u) == 0) return false;
    return ignoredPairs_.empty() || ignoredPairs_.count(std::minmax(a->id_, b->id_)) == 0;
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* o) const {
    // The user index says what the user pointer points to, so it has to be tested before the cast.
    if (o->getUserIndex() == kBodyTag) return static_cast<Rigidbody*>(o->getUserPointer());
    if (o->getUserIndex() == kColliderTag) return static_cast<Collider*>(o->getUserPointer())->body_;
    return nullptr;
}

bool PhysicsWorld::ObjectsMayPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
    // This is the coarse test for whole objects: one collider pair that may touch is enough to
    // pass. ShapesMayCollide then judges the single pairs, so a body can have some parts that
    // collide and others that do not.
    Rigidbody* b0 = BodyOf(o0);
    Rigidbody* b1 = BodyOf(o1);
    if (!b0 && !b1) return false;  // two static colliders
    if (b0 == b1) return false;    // a body's own trigger
    if ((b0 && !b0->detectCollisions_) || (b1 && !b1->detectCollisions_)) return false;
    bool trigger0 = o0->getUserIndex() == kColliderTag && static_cast<Collider*>(o0->getUserPointer())->isTrigger_;
    bool trigger1 = o1->getUserIndex() == kColliderTag && static_cast<Collider*>(o1->getUserPointer())->isTrigger_;
    // Nothing to solve between two bodies that nothing pushes.
    if (!trigger0 && !trigger1 && (!b0 || b0->isKinematic_) && (!b1 || b1->isKinematic_)) return false;
    // Calls f for the object's colliders and stops at the first true. A body stands for its
    // solids_ only, because its triggers are collision objects of their own.
    auto each = [](const btCollisionObject* o, auto&& f) {
        if (o->getUserIndex() == kColliderTag) return f(static_cast<const Collider*>(o->getUserPointer()));
        for (const Collider* c : static_cast<Rigidbody*>(o->getUserPointer())->solids_)
            if (f(c)) return true;
        return false;
    };
    return each(o0, [&](const Collider* c0) { return each(o1, [&](const Collider* c1) { return MayCollide(c0, c1); }); });
}

Vector3 PhysicsWorld::PreStepVelocityOf(const Rigidbody* b) { return b->preStepVelocity_; }

bool PhysicsWorld::ShapesMayCollide(const btCollisionShape* a, const btCollisionShape* b) {
    Collider* c0 = ShapeCollider(a);
    Collider* c1 = ShapeCollider(b);
    // A static function gets no world, so it takes the one stored in the collider. Shapes that
    // lead to no collider, or to one outside a world, are let through.
    if (!c0 || !c1 || !c0->world_) return true;
    return c0->world_->MayCollide(c0, c1);
}

// -------------------------------------------------------------------------------------------
// Rays

namespace {

// Finds the nearest hit that the filter accepts. needsCollision drops whole objects early, and
// addSingleResult checks the exact collider again, since a body passes as soon as one of its
// solids is acceptable.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const RayFilter& f, std::function<Collider*(const btCollisionObject*, int)> find)
        : ClosestRayResultCallback(from, to), filter(f), colliderOf(std::move(find)) {}

    bool Accept(const Collider* c) const {
        if (!c) return false;
        if (c->isTrigger() && !filter.hitTriggers) return false;
        if (((filter.layerMask >> LayerOf(c)) & 1) == 0) return false;
        return std::find(filter.ignore.begin(), filter.ignore.end(), c) == filter.ignore.end();
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == kColliderTag) return Accept(static_cast<const Collider*>(o->getUserPointer()));
        if (o->getUserIndex() != kBodyTag) return false;
        for (const Collider* c : static_cast<Rigidbody*>(o->getUserPointer())->solidColliders())
            if (Accept(c)) return true;
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound Bullet puts the child index in m_triangleIndex; -1 stands for no child
        // information.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = colliderOf(r.m_collisionObject, child);
        // Returning the fraction unchanged leaves the ray at its present length, so a refused
        // collider does not hide one behind it.
        if (!Accept(c)) return m_closestHitFraction;
        hitCollider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    // Held by reference, so the filter must outlive the callback.
    const RayFilter& filter;
    std::function<Collider*(const btCollisionObject*, int)> colliderOf;
    Collider* hitCollider = nullptr;
};

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const RayFilter& filter,
                           RaycastHit* hit) {
    Flush();
    float length = direction.magnitude();
    // The negated comparisons reject NaN as well as a zero direction and a distance of zero or
    // less.
    if (!(length > 1e-8f) || !std::isfinite(length) || !(maxDistance > 0)) return false;
    constexpr float kLongestRay = 1e5f;
    // An infinite distance would give Bullet an end point that is not finite, so the ray is cut at
    // 100000 units.
    float distance = std::min(maxDistance, kLongestRay);
    Vector3 dir = direction / length;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    RayCallback cb(from, to, filter, [this](const btCollisionObject* o, int child) { return ColliderOf(o, child); });
    world_->rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.hitCollider) return false;
    if (hit) {
        hit->point = FromBt(cb.m_hitPointWorld);
        hit->normal = FromBt(cb.m_hitNormalWorld).normalized();
        // The fraction refers to the capped ray: 0.25 of a ray of 100 is a distance of 25.
        hit->distance = cb.m_closestHitFraction * distance;
        hit->collider = cb.hitCollider;
    }
    return true;
}

}  // namespace engine::physics
