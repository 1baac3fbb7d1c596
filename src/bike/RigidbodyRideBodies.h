/*
 * Implements the RideBodies interface on top of physics bodies, so that code written against the
 * interface needs no physics types. It keeps four pointers and no other state: values are read
 * from the bodies at each call, and a write is seen by the next read. The physics classes are only
 * forward declared, which keeps their headers out of the includers.
 */
#pragma once
// RideBodies over the bike's physics bodies. Any of them may be missing (a model without a
// part): reads then give zero, writes do nothing, probes find nothing.
#include "bike/RideBodies.h"

namespace engine::physics {
class ConfigurableJoint;
class Rigidbody;
}  // namespace engine::physics

class RigidbodyRideBodies : public RideBodies {
public:
    // The probes' reach from the wheel's centre.
    static constexpr float kGroundRayLength = 0.4f;

    // The order is frame, front wheel, rear wheel; the three share one type, so the compiler will
    // not notice a swap.
    RigidbodyRideBodies(engine::physics::Rigidbody* frame, engine::physics::Rigidbody* frontWheel,
                        engine::physics::Rigidbody* rearWheel, engine::physics::ConfigurableJoint* frontJoint)
        : frame_(frame), front_(frontWheel), rear_(rearWheel), joint_(frontJoint) {}

    engine::Vector3 FrameAngularVelocity() const override;
    void SetFrameAngularVelocity(const engine::Vector3& w) override;
    float FrameAngularDrag() const override;
    void SetFrameAngularDrag(float drag) override;
    void AddFrameTorque(float z) override;
    float FrameSpeed() const override;
    float FrameForwardVelocity() const override;
    engine::Vector3 FrameCenterOfMass() const override;
    void SetFrameCenterOfMass(const engine::Vector3& local) override;

    float RearForwardVelocity() const override;
    void SetRearForwardVelocity(float vx) override;
    float FrontForwardVelocity() const override;
    float RearAngularVelocityZ() const override;
    void ScaleRearAngularVelocity(float k) override;
    void ScaleFrontAngularVelocity(float k) override;
    void SetRearFreezeRotation(bool frozen) override;
    void SetFrontFreezeRotation(bool frozen) override;
    void SetRearMaxAngularVelocity(float w) override;
    void AddRearTorqueImpulse(float z) override;

    GroundRay RearGroundRay() override;
    GroundRay FrontGroundRay() override;

    void SetFrontSuspension(float spring, float damper) override;

private:
    GroundRay Probe(engine::physics::Rigidbody* wheel) const;

    // Not owned: nothing here deletes them, so the bodies and the joint must outlive this object
    // or its last use.
    engine::physics::Rigidbody* frame_;
    engine::physics::Rigidbody* front_;
    engine::physics::Rigidbody* rear_;
    engine::physics::ConfigurableJoint* joint_;
};
