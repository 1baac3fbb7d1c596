/*
 * Holds the settings shared by the joints and reports their changes to the physics world; the
 * constraint is not created here. Enabling adds the joint to the world, disabling or destroying it
 * takes it out. Setters that alter the frames clear framesSet_ before they mark the joint dirty.
 */
#include "physics/Joint.h"

#include <cmath>

#include "core/GameObject.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsSystem.h"
#include "physics/Rigidbody.h"

namespace engine::physics {

Joint::Joint() = default;

// Copies the settings only. The constraint, frames and registration keep their defaults, so a copy
// never shares a constraint with its source.
Joint::Joint(const Joint& o)
    : Component(o),
      connected_(o.connected_),
      hasConnected_(o.hasConnected_),
      enableCollision_(o.enableCollision_),
      anchor_(o.anchor_),
      axis_(o.axis_),
      autoConfigure_(o.autoConfigure_),
      connectedAnchor_(o.connectedAnchor_) {}

Joint::~Joint() {
    if (auto* w = LiveWorld(); w && registered_) w->Remove(this);
}

// world_ is a plain pointer that may outlive its world; worldLife_ tells whether it can still be
// used.
PhysicsWorld* Joint::LiveWorld() const { return worldLife_.expired() ? nullptr : world_; }

void Joint::OnEnable() { PhysicsSystem::Get().world().Add(this); }

void Joint::OnDisable() {
    if (auto* w = LiveWorld()) w->Remove(this);
}

void Joint::OnCloned(const CloneMap& map) {
    // A copied bike keeps its joints between its own copied parts.
    if (Rigidbody* original = connected_.get())
        if (GameObject* copy = map.Map(original->gameObject())) connected_ = copy->GetComponent<Rigidbody>();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connected_ = body;
    hasConnected_ = body != nullptr;
    framesSet_ = false;
    MarkDirty();
}

void Joint::SetEnableCollision(bool on) {
    // framesSet_ is left alone, since this setting does not move the frames.
    if (enableCollision_ == on) return;
    enableCollision_ = on;
    MarkDirty();
}

void Joint::SetAnchor(const Vector3& a) {
    anchor_ = a;
    framesSet_ = false;
    MarkDirty();
}

void Joint::SetAxis(const Vector3& a) {
    axis_ = a;
    framesSet_ = false;
    MarkDirty();
}

void Joint::SetAutoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on;
    framesSet_ = false;
    MarkDirty();
}

void Joint::SetConnectedAnchor(const Vector3& a) {
    connectedAnchor_ = a;
    if (!autoConfigure_) {
        framesSet_ = false;
        MarkDirty();
    }
}

Vector3 Joint::secondaryAxis() const {
    // Any direction across the axis will do for joints that name only one.
    Vector3 x = axis_.normalized();
    // The hint must not run along the axis, or the result would vanish. Axis (0, 1, 0) takes the z
    // hint and yields (0, 0, 1). The result is not normalized.
    Vector3 hint = std::fabs(x.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{0, 0, 1};
    return hint - x * Vector3::Dot(x, hint);
}

void Joint::MarkDirty() {
    if (auto* w = LiveWorld(); w && registered_) w->MarkDirty(this);
}

}  // namespace engine::physics
