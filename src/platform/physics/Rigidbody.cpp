/*
 * Keeps a body's settings beside the Bullet body that carries them out, and passes changes on to
 * the world. The Bullet body exists from construction on, so velocities and locks can be set
 * before the object is enabled. Getters that depend on the colliders flush the world's pending
 * changes first, so they may trigger a rebuild. World calls go through LiveWorld, which gives null
 * before registration and after the world is gone.
 */
#include "physics/Rigidbody.h"

#include <cmath>

#include "core/Log.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsSystem.h"

namespace engine::physics {

using namespace bt;

namespace {

// Ids start at 1 and are not reused; a copied body draws its own.
uint64_t NextBodyId() {
    static uint64_t next = 1;
    return next++;
}

std::unique_ptr<btRigidBody> NewBulletBody(Rigidbody* owner, float mass) {
    // Starts without motion state or shape. The inertia equals the mass on each axis, matching
    // unitInertia_ of (1, 1, 1).
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, nullptr, btVector3(mass, mass, mass));
    info.m_linearDamping = 0;  // our own damping law runs instead
    info.m_angularDamping = 0;
    info.m_friction = 0.6f;
    auto body = std::unique_ptr<btRigidBody>(new btRigidBody(info));
    // The integration step casts this pointer back to Rigidbody when it sees kBodyTag, so pointer
    // and tag must be set together.
    body->setUserPointer(owner);
    body->setUserIndex(kBodyTag);
    body->setFlags(0);  // no gyroscopic terms: spinning wheels keep their axis as the ride expects
    body->forceActivationState(DISABLE_DEACTIVATION);
    // Bullet calls the contact-added callback only for objects with this flag; without it the
    // averaged friction and bounce of the colliders would not apply.
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    return body;
}

}  // namespace

Rigidbody::Rigidbody() : id_(NextBodyId()), body_(NewBulletBody(this, mass_)) {}

// Copies settings only. The new body has its own id and Bullet body, no velocity and no
// registration, and its Bullet factors start unlocked, hence ApplyFactors.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      maxAngularVelocity_(o.maxAngularVelocity_),
      useGravity_(o.useGravity_),
      detectCollisions_(o.detectCollisions_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_),
      customCenterOfMass_(o.customCenterOfMass_),
      customInertia_(o.customInertia_),
      id_(NextBodyId()),
      body_(NewBulletBody(this, mass_)) {
    ApplyFactors();
}

Rigidbody::~Rigidbody() {
    if (auto* w = LiveWorld(); w && registered_) w->Remove(this);
}

// A weak pointer that was never assigned also counts as expired, so world_ is not used before it
// is set.
PhysicsWorld* Rigidbody::LiveWorld() const { return worldLife_.expired() ? nullptr : world_; }

void Rigidbody::OnEnable() { PhysicsSystem::Get().world().Add(this); }

void Rigidbody::OnDisable() {
    if (auto* w = LiveWorld()) w->Remove(this);
}

void Rigidbody::SetMass(float mass) {
    // Written as !(mass > 0) so that NaN is caught too.
    if (!(mass > 0) || !std::isfinite(mass)) {
        log::Warn("Rigidbody '{}': mass {} is not a positive number; using 1e-7", name(), mass);
        mass = 1e-7f;
    }
    mass_ = mass;
    // Keeps the product with the mass equal to the custom moments: a moment of 2 at mass 4 is
    // stored as 0.5.
    if (customInertia_) unitInertia_ = *customInertia_ / mass_;
    if (!isKinematic_) {
        body_->setMassProps(mass_, ToBt(unitInertia_ * mass_));
        // setMassProps changes only the local inertia; this refreshes the world-space one from the
        // current rotation.
        body_->updateInertiaTensor();
    }
    ApplyFlags();
}

void Rigidbody::SetMaxAngularVelocity(float w) {
    // A negative or broken limit becomes 0, which stops all spin at the next integration.
    maxAngularVelocity_ = std::isfinite(w) && w >= 0 ? w : 0;
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    ApplyFlags();
}

void Rigidbody::ApplyFlags() {
    PhysicsWorld* w = LiveWorld();
    Vector3 g = w ? w->gravity() : Vector3{0, -9.81f, 0};
    int flags = body_->getFlags();
    if (useGravity_) {
        body_->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(ToBt(g));
    } else {
        // Without this flag Bullet would give the body the world's gravity again when it is added
        // or when the world's gravity changes.
        body_->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::SetDetectCollisions(bool on) {
    if (detectCollisions_ == on) return;
    detectCollisions_ = on;
    if (auto* w = LiveWorld()) w->MarkFilterDirty(this);
}

void Rigidbody::SetIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    if (auto* w = LiveWorld()) w->BodyFlagsChanged(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = c & RigidbodyConstraints::FreezeAll;
    ApplyFactors();
}

void Rigidbody::SetFreezeRotation(bool on) {
    if (on) SetConstraints(constraints_ | RigidbodyConstraints::FreezeRotation);
    else SetConstraints(constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::ApplyFactors() {
    // A locked axis gets factor 0, a free one 1. FreezePositionZ alone gives a linear factor of
    // (1, 1, 0), and the integration step multiplies the velocity by it.
    auto free = [this](RigidbodyConstraints bit) { return HasAll(constraints_, bit) ? 0.0f : 1.0f; };
    body_->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                     free(RigidbodyConstraints::FreezePositionZ)));
    body_->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                      free(RigidbodyConstraints::FreezeRotationZ)));
}

Vector3 Rigidbody::inertiaTensor() const {
    if (customInertia_) return *customInertia_;
    if (auto* w = LiveWorld()) w->Flush();
    return unitInertia_ * mass_;
}

void Rigidbody::SetInertiaTensor(const Vector3& moments) {
    auto valid = [](float v) { return std::isfinite(v) && v > 0; };
    if (!valid(moments.x) || !valid(moments.y) || !valid(moments.z)) {
        log::Warn("Rigidbody '{}': inertia ({}, {}, {}) must be positive numbers; it is left as it was", name(), moments.x,
                  moments.y, moments.z);
        return;
    }
    customInertia_ = moments;
    unitInertia_ = moments / mass_;
    if (!isKinematic_) {
        body_->setMassProps(mass_, ToBt(moments));
        body_->updateInertiaTensor();
    }
}

void Rigidbody::ResetInertiaTensor() {
    if (!customInertia_) return;
    customInertia_.reset();
    // unitInertia_ keeps the old values until the rebuild requested here.
    if (auto* w = LiveWorld()) w->MarkDirty(this);
}

Vector3 Rigidbody::velocity() const { return FromBt(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vector3& v) {
    if (isKinematic_) return;  // a kinematic body moves with its transform
    body_->setLinearVelocity(ToBt(v));
}

Vector3 Rigidbody::angularVelocity() const { return FromBt(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (isKinematic_) return;
    body_->setAngularVelocity(ToBt(w));
}

Vector3 Rigidbody::centerOfMass() const {
    if (customCenterOfMass_) return *customCenterOfMass_;
    if (auto* w = LiveWorld()) w->Flush();
    return autoCenterOfMass_;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    if (customCenterOfMass_ && *customCenterOfMass_ == local) return;
    // Must be read before the setting changes, because the world needs the old point to account
    // for the shift.
    Vector3 oldWorld = worldCenterOfMass();
    customCenterOfMass_ = local;
    if (auto* w = LiveWorld()) w->CenterOfMassChanged(this, oldWorld);
}

void Rigidbody::ResetCenterOfMass() {
    if (!customCenterOfMass_) return;
    Vector3 oldWorld = worldCenterOfMass();
    customCenterOfMass_.reset();
    if (auto* w = LiveWorld()) w->CenterOfMassChanged(this, oldWorld);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (auto* w = LiveWorld()) w->Flush();
    if (inWorld_) return FromBt(body_->getCenterOfMassPosition());
    // Outside the world the transform decides. The local point is rotated but not scaled: (0, 1,
    // 0) on an unrotated object at (5, 0, 0) gives (5, 1, 0).
    Vector3 com = customCenterOfMass_ ? *customCenterOfMass_ : autoCenterOfMass_;
    return transform()->position() + transform()->rotation() * com;
}

Vector3 Rigidbody::position() const {
    if (!inWorld_) return transform()->position();
    // Bullet's transform sits at the centre of mass, so localFrame_ is undone to reach the
    // object's origin. With the centre at (0, 1, 0), no rotation and the Bullet body at (0, 3, 0),
    // the object is at (0, 2, 0).
    return (FromBt(body_->getWorldTransform()) * localFrame_.Inverse()).position;
}

Quaternion Rigidbody::rotation() const {
    if (!inWorld_) return transform()->rotation();
    return (FromBt(body_->getWorldTransform()) * localFrame_.Inverse()).rotation;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    // An impulse changes the velocity at once: 10 on mass 2 adds 5. A force is collected and acts
    // over the next step: 10 on mass 2 for 0.02 s adds 0.1.
    if (mode == ForceMode::Impulse) body_->applyCentralImpulse(ToBt(force));
    else body_->applyCentralForce(ToBt(force));
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    if (mode == ForceMode::Impulse) body_->applyTorqueImpulse(ToBt(torque));
    else body_->applyTorque(ToBt(torque));
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    if (isKinematic_) return;
    // Bullet takes the lever arm from the centre of mass in world axes, not from the object's
    // origin. A force through that centre adds no spin.
    btVector3 rel = ToBt(worldPoint) - body_->getCenterOfMassPosition();
    if (mode == ForceMode::Impulse) body_->applyImpulse(ToBt(force), rel);
    else body_->applyForce(ToBt(force), rel);
}

}  // namespace engine::physics
