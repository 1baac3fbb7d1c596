/*
 * Passes the ride logic's reads and writes on to the frame body, the two wheel bodies and the
 * front joint. Pointers are tested before use, and the setters for velocity, drag, centre of mass
 * and torque also drop a NaN or infinite value, which leaves the body as it was. The freeze and
 * suspension setters compare with the current value first and write only on a change. Both ground
 * rays go through Probe, which combines the wheel's position with the frame's tilt.
 */
#include "bike/RigidbodyRideBodies.h"

#include <cmath>

#include "bike/BikeLayers.h"
#include "core/GameObject.h"
#include "physics/Collider.h"
#include "physics/ConfigurableJoint.h"
#include "physics/Physics.h"
#include "physics/Rigidbody.h"

using engine::Vector3;
using engine::physics::Rigidbody;

namespace {

// Only a finite number may reach a body: one bad torque would poison the whole bike.
bool Finite(float v) { return std::isfinite(v); }
bool Finite(const Vector3& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

}  // namespace

Vector3 RigidbodyRideBodies::FrameAngularVelocity() const { return frame_ ? frame_->angularVelocity() : Vector3{}; }

void RigidbodyRideBodies::SetFrameAngularVelocity(const Vector3& w) {
    if (frame_ && Finite(w)) frame_->SetAngularVelocity(w);
}

float RigidbodyRideBodies::FrameAngularDrag() const { return frame_ ? frame_->angularDrag() : 0; }

void RigidbodyRideBodies::SetFrameAngularDrag(float drag) {
    if (frame_ && Finite(drag)) frame_->SetAngularDrag(drag);
}

void RigidbodyRideBodies::AddFrameTorque(float z) {
    // The torque is about z alone, in AddTorque's default force mode; the rear wheel's counterpart
    // below asks for an impulse instead.
    if (frame_ && Finite(z)) frame_->AddTorque({0, 0, z});
}

// Length of the whole velocity, so it has no sign and includes vertical motion: a velocity of (-3,
// 4, 0) gives 5 here and -3 from FrameForwardVelocity.
float RigidbodyRideBodies::FrameSpeed() const { return frame_ ? frame_->velocity().magnitude() : 0; }

float RigidbodyRideBodies::FrameForwardVelocity() const { return frame_ ? frame_->velocity().x : 0; }

Vector3 RigidbodyRideBodies::FrameCenterOfMass() const { return frame_ ? frame_->centerOfMass() : Vector3{}; }

void RigidbodyRideBodies::SetFrameCenterOfMass(const Vector3& local) {
    if (frame_ && Finite(local)) frame_->SetCenterOfMass(local);
}

float RigidbodyRideBodies::RearForwardVelocity() const { return rear_ ? rear_->velocity().x : 0; }

void RigidbodyRideBodies::SetRearForwardVelocity(float vx) {
    if (!rear_ || !Finite(vx)) return;
    Vector3 v = rear_->velocity();
    // Only x is replaced; y and z are written back as read, so a wheel that is falling or bouncing
    // keeps doing so. An equal x skips the write.
    if (v.x != vx) rear_->SetVelocity({vx, v.y, v.z});
}

float RigidbodyRideBodies::FrontForwardVelocity() const { return front_ ? front_->velocity().x : 0; }

float RigidbodyRideBodies::RearAngularVelocityZ() const { return rear_ ? rear_->angularVelocity().z : 0; }

void RigidbodyRideBodies::ScaleRearAngularVelocity(float k) {
    // Scales the spin about all three axes: 1 leaves it unchanged, 0 stops it.
    if (rear_ && Finite(k)) rear_->SetAngularVelocity(rear_->angularVelocity() * k);
}

void RigidbodyRideBodies::ScaleFrontAngularVelocity(float k) {
    if (front_ && Finite(k)) front_->SetAngularVelocity(front_->angularVelocity() * k);
}

void RigidbodyRideBodies::SetRearFreezeRotation(bool frozen) {
    if (rear_ && rear_->freezeRotation() != frozen) rear_->SetFreezeRotation(frozen);
}

void RigidbodyRideBodies::SetFrontFreezeRotation(bool frozen) {
    if (front_ && front_->freezeRotation() != frozen) front_->SetFreezeRotation(frozen);
}

void RigidbodyRideBodies::SetRearMaxAngularVelocity(float w) {
    if (rear_ && Finite(w)) rear_->SetMaxAngularVelocity(w);
}

void RigidbodyRideBodies::AddRearTorqueImpulse(float z) {
    if (rear_ && Finite(z)) rear_->AddTorque({0, 0, z}, engine::physics::ForceMode::Impulse);
}

GroundRay RigidbodyRideBodies::Probe(Rigidbody* wheel) const {
    // The frame is needed as well as the wheel, because the direction of the ray comes from the
    // frame's rotation.
    if (!wheel || !frame_) return GroundRay::Nothing;
    // The bike's own parts and its rider are on their two layers; trigger volumes (checkpoints,
    // the rider's trigger) are no ground.
    engine::physics::RayFilter filter;
    filter.layerMask = ~((1 << BikeLayers::Motorcycle) | (1 << BikeLayers::Ragdoll));
    filter.hitTriggers = false;
    // Down is the bike's own down, not the world's: with the frame pitched up 90 degrees the ray
    // runs level.
    Vector3 down = -(frame_->rotation() * Vector3::up());
    engine::physics::RaycastHit hit;
    if (!engine::physics::Physics::Raycast(wheel->position(), down, hit, kGroundRayLength, filter)) return GroundRay::Nothing;
    // A hit on something not tagged "Ground" is reported as Other, so callers can tell it from a
    // ray that met nothing.
    return hit.collider && hit.collider->CompareTag("Ground") ? GroundRay::Ground : GroundRay::Other;
}

GroundRay RigidbodyRideBodies::RearGroundRay() { return Probe(rear_); }

GroundRay RigidbodyRideBodies::FrontGroundRay() { return Probe(front_); }

void RigidbodyRideBodies::SetFrontSuspension(float spring, float damper) {
    if (!joint_) return;
    auto now = joint_->linearLimitSpring();
    if (now.spring != spring || now.damper != damper) joint_->SetLinearLimitSpring({spring, damper});
}
