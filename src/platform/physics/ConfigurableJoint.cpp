#include "physics/ConfigurableJoint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "physics/BulletMath.h"

namespace engine::physics {

namespace {
btGeneric6DofSpring2Constraint* AsSixDof(btTypedConstraint* c) { return static_cast<btGeneric6DofSpring2Constraint*>(c); }
constexpr float kFreeLo = 1, kFreeHi = -1;  // lower above upper: no limit

// The reduced mass of the two bodies, the mass a spring between them acts on; 0 when neither moves.
float ReducedMass(const btTypedConstraint& c) {
    float a = c.getRigidBodyA().getInvMass(), b = c.getRigidBodyB().getInvMass();
    return a + b > 0 ? 1.0f / (a + b) : 0.0f;
}
}  // namespace

std::unique_ptr<btTypedConstraint> ConfigurableJoint::CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                                       const btTransform& frameB) {
    return std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
}

void ConfigurableJoint::SetSecondaryAxis(const Vector3& a) {
    secondaryAxis_ = a;
    MarkDirty();
}

void ConfigurableJoint::SetMotion(int axis, JointMotion m) {
    motion_[axis] = m;
    ApplySettings();
}

void ConfigurableJoint::SetLinearLimit(float limit) {
    linearLimit_ = std::isfinite(limit) ? std::fabs(limit) : 0;
    ApplySettings();
}

void ConfigurableJoint::SetAngularXLimits(float low, float high) {
    lowAngularX_ = low;
    highAngularX_ = high;
    ApplySettings();
}

void ConfigurableJoint::SetAngularYLimit(float limit) {
    angularY_ = std::fabs(limit);
    ApplySettings();
}

void ConfigurableJoint::SetAngularZLimit(float limit) {
    angularZ_ = std::fabs(limit);
    ApplySettings();
}

void ConfigurableJoint::ApplySettings() {
    auto* c = AsSixDof(constraint());
    if (!c) return;
    for (int i = 0; i < 3; ++i) {
        if (motion_[i] == JointMotion::Locked) {
            c->enableSpring(i, false);
            c->setLimit(i, 0, 0);
        } else if (motion_[i] == JointMotion::Free) {
            c->enableSpring(i, false);
            c->setLimit(i, kFreeLo, kFreeHi);
        }
        // Limited axes are set every step (BeforeStep), since the spring may change.
    }
    auto angular = [&](int i, float lowDeg, float highDeg) {
        switch (motion_[i]) {
            case JointMotion::Locked: c->setLimit(i, 0, 0); break;
            case JointMotion::Free: c->setLimit(i, kFreeLo, kFreeHi); break;
            case JointMotion::Limited: c->setLimit(i, lowDeg * kDeg2Rad, highDeg * kDeg2Rad); break;
        }
    };
    angular(3, lowAngularX_, highAngularX_);
    angular(4, -angularY_, angularY_);
    angular(5, -angularZ_, angularZ_);
    BeforeStep(0);
}

void ConfigurableJoint::BeforeStep(float dt) {
    auto* c = AsSixDof(constraint());
    if (!c) return;
    bool soft = spring_.spring > 0 && std::isfinite(spring_.spring);
    bool measured = false;
    for (int i = 0; i < 3; ++i) {
        if (motion_[i] != JointMotion::Limited) continue;
        if (!soft) {
            c->enableSpring(i, false);
            c->setLimit(i, -linearLimit_, linearLimit_);
            continue;
        }
        // A soft limit: free inside the limit, a spring and damper beyond it.
        if (!measured) {
            c->calculateTransforms();
            measured = true;
        }
        float x = c->getRelativePivotPosition(i);
        float edge = std::clamp(x, -linearLimit_, linearLimit_);
        bool beyond = linearLimit_ <= 0 || std::fabs(x) > linearLimit_;
        c->setLimit(i, kFreeLo, kFreeHi);
        c->enableSpring(i, true);
        // Left to itself Bullet caps a spring at m / (16 dt^2), m the bodies' reduced mass: the
        // front fork of a bike, a few kilograms, would get a fifth of its spring and fold. The step
        // integrates a spring stably up to m / dt^2, so that is the cap here.
        float stiffness = spring_.spring;
        if (float m = ReducedMass(*c); dt > 0 && m > 0) stiffness = std::min(stiffness, m / (dt * dt));
        c->setStiffness(i, stiffness, dt <= 0);
        c->setDamping(i, beyond && std::isfinite(spring_.damper) ? std::max(spring_.damper, 0.0f) : 0.0f);
        c->setEquilibriumPoint(i, edge);
    }
}

Vector3 ConfigurableJoint::linearOffset() const {
    auto* c = AsSixDof(constraint());
    if (!c) return {};
    c->calculateTransforms();
    // Bullet measures the connected side from this one; report this body's own travel.
    return {-c->getRelativePivotPosition(0), -c->getRelativePivotPosition(1), -c->getRelativePivotPosition(2)};
}

}  // namespace engine::physics
