#pragma once
// Conversions between the engine's math and Bullet's, for the physics sources only.
#include <btBulletDynamicsCommon.h>

#include <cstdint>

#include "core/Math.h"
#include "core/Transform.h"
#include "physics/Pose.h"

static_assert(sizeof(btScalar) == sizeof(float),
              "the engine's math is single precision: build against the single-precision Bullet (pkg-config bullet)");

namespace engine::physics::bt {

// What a Bullet collision object's user pointer points at.
constexpr int kBodyTag = 1;      // a Rigidbody
constexpr int kColliderTag = 2;  // a Collider with its own object (static or trigger)

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }
inline Pose FromBt(const btTransform& t) { return {FromBt(t.getOrigin()), FromBt(t.getRotation()).normalized()}; }

inline Pose WorldPose(const Transform* t) { return {t->position(), t->rotation()}; }
inline Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// A fingerprint of a transform and its parents up to (not including) stop: changes whenever any
// of them is written or re-parented.
inline uint64_t ChainVersion(const Transform* t, const Transform* stop = nullptr) {
    uint64_t h = 1469598103934665603ull;
    for (; t && t != stop; t = t->parent()) {
        h ^= t->version() * 0x9e3779b97f4a7c15ull + reinterpret_cast<uintptr_t>(t);
        h *= 1099511628211ull;
        h ^= h >> 29;
    }
    return h;
}

inline int Depth(const Transform* t) {
    int d = 0;
    for (t = t->parent(); t; t = t->parent()) ++d;
    return d;
}

}  // namespace engine::physics::bt
