#pragma once
// Base of the joints. A joint ties the body on its own object to a connected body, or to the
// world when it has none. Its frame is the anchor and axis in the object's local space; the
// connected side's frame is taken from the poses when the joint is first built, so the bodies
// start at rest. A joint whose bodies are missing or disabled waits and is built once both are.
#include <cstdint>
#include <memory>

#include "core/Component.h"
#include "core/Object.h"
#include "physics/Pose.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace engine::physics {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
public:
    Joint();
    Joint(const Joint& o);
    ~Joint() override;

    Rigidbody* connectedBody() const { return connected_.get(); }
    void SetConnectedBody(Rigidbody* body);
    // Whether the two bodies still collide with each other (off by default).
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(const Vector3& a);
    Vector3 axis() const { return axis_; }
    void SetAxis(const Vector3& a);
    // With auto-configuration (the default) the connected anchor is wherever the anchor lies
    // on the connected body when the joint is built.
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& a);

    // Whether the joint acts in the simulation now.
    bool isBuilt() const { return constraint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

protected:
    // The joint frame's x axis is axis(); y follows the secondary axis.
    virtual Vector3 secondaryAxis() const;
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                                const btTransform& frameB) = 0;
    // Pushes the settings to the live constraint.
    virtual void ApplySettings() {}
    // Runs before every step while the joint is built.
    virtual void BeforeStep(float dt) {}
    // Settings that shape the frames changed: the joint is rebuilt, taking the present poses as rest.
    void MarkDirty();
    btTypedConstraint* constraint() const { return constraint_.get(); }

private:
    friend class PhysicsWorld;
    PhysicsWorld* LiveWorld() const;

    Handle<Rigidbody> connected_;
    bool hasConnected_ = false;  // a connected body was set (so a lost one is not the world)
    bool enableCollision_ = false;
    Vector3 anchor_{};
    Vector3 axis_{1, 0, 0};
    bool autoConfigure_ = true;
    Vector3 connectedAnchor_{};

    std::unique_ptr<btTypedConstraint> constraint_;
    Rigidbody* ownBody_ = nullptr;
    Rigidbody* otherBody_ = nullptr;
    bool framesSet_ = false;
    Pose frameA_;  // in the own object's space
    Pose frameB_;  // in the connected object's space, or the world
    uint64_t revisionA_ = 0, revisionB_ = 0;
    PhysicsWorld* world_ = nullptr;
    std::weak_ptr<int> worldLife_;
    bool registered_ = false;
    bool warned_ = false;
};

}  // namespace engine::physics
