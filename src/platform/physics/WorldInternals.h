#pragma once
// Pieces of the physics world shared by its sources: the Bullet world with our integration,
// the broadphase filter, the contact material rule and small helpers.
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "physics/BulletMath.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"

namespace engine::physics::internal {

using namespace bt;

// Bullet's own integration approximates the rotation to first order, which loses most of a
// fast wheel's turn per step. This one clears velocities on locked axes, caps the angular speed
// per body and integrates the rotation exactly.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void integrateTransforms(btScalar dt) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* b = m_nonStaticRigidBodies[i];
            b->setHitFraction(1);
            if (!b->isActive() || b->isStaticOrKinematicObject()) continue;
            btVector3 v = b->getLinearVelocity() * b->getLinearFactor();
            btVector3 w = b->getAngularVelocity() * b->getAngularFactor();
            if (b->getUserIndex() == kBodyTag) {
                float cap = static_cast<const Rigidbody*>(b->getUserPointer())->maxAngularVelocity();
                btScalar speed2 = w.length2();
                if (speed2 > cap * cap) w *= cap / std::sqrt(speed2);
            }
            b->setLinearVelocity(v);
            b->setAngularVelocity(w);
            btTransform t = b->getWorldTransform();
            t.setOrigin(t.getOrigin() + v * dt);
            btScalar speed = w.length();
            if (speed * dt > btScalar(1e-9)) {
                btQuaternion q = btQuaternion(w / speed, speed * dt) * t.getRotation();
                q.normalize();
                t.setRotation(q);
            }
            b->proceedToTransform(t);
        }
    }
};

struct OverlapFilter : btOverlapFilterCallback {
    explicit OverlapFilter(const PhysicsWorld* w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world->ObjectsMayPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                     static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
    const PhysicsWorld* world;
};

constexpr float kJointErp = 0.8f;

inline Collider* ShapeCollider(const btCollisionShape* s) { return s ? static_cast<Collider*>(s->getUserPointer()) : nullptr; }

// Contact materials are per collider (several colliders share one Bullet object); averaged.
inline bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1, int,
                    int) {
    Collider* a = ShapeCollider(w0->getCollisionShape());
    Collider* b = ShapeCollider(w1->getCollisionShape());
    if (a && b) {
        cp.m_combinedFriction = (a->friction() + b->friction()) * 0.5f;
        cp.m_combinedRestitution = (a->bounciness() + b->bounciness()) * 0.5f;
    }
    return true;
}

inline bool SamePose(const Pose& a, const Pose& b) {
    return (a.position - b.position).sqrMagnitude() < 1e-12f && Quaternion::Angle(a.rotation, b.rotation) < 1e-4f;
}

// Rotation whose columns are x, y (made perpendicular to x) and x × y.
inline Quaternion Basis(Vector3 x, Vector3 y) {
    x = x.normalized();
    if (x.sqrMagnitude() < 0.5f) x = {1, 0, 0};
    y = y - x * Vector3::Dot(x, y);
    if (y.sqrMagnitude() < 1e-8f) {
        Vector3 hint = std::fabs(x.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{0, 0, 1};
        y = hint - x * Vector3::Dot(x, hint);
    }
    y = y.normalized();
    Vector3 z = Vector3::Cross(x, y);
    btMatrix3x3 m(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    btQuaternion q;
    m.getRotation(q);
    return FromBt(q).normalized();
}

inline void SetShapeOwner(btCollisionShape* s, Collider* c) {
    s->setUserPointer(c);
    if (s->isCompound()) {
        auto* compound = static_cast<btCompoundShape*>(s);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) compound->getChildShape(i)->setUserPointer(c);
    }
}

inline int LayerOf(const Collider* c) { return std::clamp(c->gameObject()->layer(), 0, 31); }

}  // namespace engine::physics::internal
