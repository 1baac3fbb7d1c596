#pragma once
// The narrow view of the bike's bodies that the balance rules act on: the frame's spin, drag,
// torque and centre of mass, the wheels' speeds and spins, the two ground probes and the front
// suspension. RigidbodyRideBodies is the real one over the physics bodies; tests use a fake that
// records what the rules did.
//
// Torques are about the track normal (z); positive raises the front wheel. "Forward" velocity
// is the world x component: the track runs along x.
#include "core/Math.h"

// What a wheel's ground probe found.
enum class GroundRay {
    Nothing,  // no collider within reach
    Ground,   // a collider tagged "Ground"
    Other,    // some other collider: the ground state is left as it was
};

class RideBodies {
public:
    virtual ~RideBodies() = default;

    // --- the frame ("Body") --------------------------------------------------------------------
    virtual engine::Vector3 FrameAngularVelocity() const = 0;
    virtual void SetFrameAngularVelocity(const engine::Vector3& w) = 0;
    virtual float FrameAngularDrag() const = 0;
    virtual void SetFrameAngularDrag(float drag) = 0;
    // A continuous torque about the track normal (applied over the next step).
    virtual void AddFrameTorque(float z) = 0;
    virtual float FrameSpeed() const = 0;            // length of the velocity
    virtual float FrameForwardVelocity() const = 0;  // x component
    virtual engine::Vector3 FrameCenterOfMass() const = 0;  // in the frame's own space
    virtual void SetFrameCenterOfMass(const engine::Vector3& local) = 0;

    // --- the wheels -------------------------------------------------------------------------------
    virtual float RearForwardVelocity() const = 0;
    virtual void SetRearForwardVelocity(float vx) = 0;  // the other components kept
    virtual float FrontForwardVelocity() const = 0;
    virtual float RearAngularVelocityZ() const = 0;
    virtual void ScaleRearAngularVelocity(float k) = 0;
    virtual void ScaleFrontAngularVelocity(float k) = 0;
    virtual void SetRearFreezeRotation(bool frozen) = 0;
    virtual void SetFrontFreezeRotation(bool frozen) = 0;
    virtual void SetRearMaxAngularVelocity(float w) = 0;
    // An instant change of the rear wheel's spin about the track normal.
    virtual void AddRearTorqueImpulse(float z) = 0;

    // --- ground probes: a 0.4 ray from the wheel's centre along the frame's down ----------------
    virtual GroundRay RearGroundRay() = 0;
    virtual GroundRay FrontGroundRay() = 0;

    // --- the front suspension: the linear-limit spring of the fork's joint ------------------------
    virtual void SetFrontSuspension(float spring, float damper) = 0;
};
