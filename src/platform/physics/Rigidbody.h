#pragma once
// A simulated body on a scene object. Its shape is the set of colliders on its object and on
// children that have no body of their own; trigger colliders ride along without mass.
//
// Damping is ours, not Bullet's: each step v *= max(0, 1 - drag * dt), the same law for linear
// and angular drag, so negative drag boosts and drag 50 stops a spin in one 0.02 s step.
// After each step the body writes its pose to the object's Transform; when game code writes
// that Transform (or a parent's) the body is moved there at the next step, keeping its velocity.
// Bodies never fall asleep: the ride steers them every step and a sleeping bike would ignore it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Component.h"
#include "physics/Collision.h"
#include "physics/Pose.h"

class btRigidBody;
class btCompoundShape;

namespace engine::physics {

class Collider;
class Joint;
class PhysicsWorld;

class Rigidbody : public Component {
    ENGINE_CLONEABLE(Rigidbody)
public:
    Rigidbody();
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }
    // Radians per second, 7 unless set: a tumbling frame stays readable; the ride sets its
    // wheels to their speed rating (a few hundred).
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float w);

    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool on);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);

    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c);
    // All three rotation locks at once; clearing it clears all three.
    bool freezeRotation() const { return HasAll(constraints_, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool on);

    // World-space velocity of the centre of mass, and angular velocity in radians per second.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);

    // Centre of mass in the object's local space (unscaled); by default the volume-weighted
    // centre of the colliders. Setting it keeps the object where it is.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    // The moments of inertia (kg m^2) about the centre of mass, along the principal axes the
    // colliders give (for a single box, the object's own axes). By default they follow from the
    // colliders and the mass; once set they stay, whatever the mass or the colliders.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(const Vector3& moments);
    void ResetInertiaTensor();

    // The object's pose as the simulation has it.
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

    // Internals for the world and the joints.
    btRigidBody* bulletBody() const { return body_.get(); }
    const Pose& localFrame() const { return localFrame_; }
    // The colliders that make up the shape, as last built.
    const std::vector<Collider*>& solidColliders() const { return solids_; }
    uint64_t id() const { return id_; }
    // Bumped whenever localFrame() changes, so joints can refresh their frames.
    uint64_t frameRevision() const { return frameRevision_; }

private:
    friend class PhysicsWorld;
    void ApplyFlags();
    void ApplyFactors();
    PhysicsWorld* LiveWorld() const;

    // Settings.
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7;
    bool useGravity_ = true;
    bool detectCollisions_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::optional<Vector3> customCenterOfMass_;
    std::optional<Vector3> customInertia_;

    // Simulation state, kept by the world.
    uint64_t id_;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;  // null when one collider is used as the shape
    Pose localFrame_;                            // centre-of-mass frame in object space
    Vector3 autoCenterOfMass_;
    Vector3 unitInertia_{1, 1, 1};  // principal inertia per unit mass
    Vector3 builtScale_{1, 1, 1};
    Vector3 preStepVelocity_;  // for the impact speed of collisions that begin in a step
    std::vector<Collider*> solids_;    // colliders that make up the shape, in registration order
    std::vector<Collider*> triggers_;  // trigger colliders carried along
    PhysicsWorld* world_ = nullptr;
    std::weak_ptr<int> worldLife_;
    bool registered_ = false;
    bool inWorld_ = false;
    bool dirty_ = true;
    bool refilter_ = false;
    uint64_t frameRevision_ = 1;
    uint64_t chainVersion_ = 0;
    int depth_ = 0;
    // The object's pose before and after the last step, and the transform version of the
    // in-between pose shown (PhysicsInterpolation.cpp).
    Pose stepFrom_, stepTo_;
    bool stepped_ = false;
    uint64_t shownVersion_ = 0, shownChain_ = 0;
};

}  // namespace engine::physics
