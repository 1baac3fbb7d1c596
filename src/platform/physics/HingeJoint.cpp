#include "physics/HingeJoint.h"

#include "physics/BulletMath.h"

namespace engine::physics {

namespace {
// Bullet hinges turn about their frame's z; ours about the frame's x (the joint axis).
const btQuaternion kXToZ(btVector3(0, 1, 0), SIMD_HALF_PI);
}  // namespace

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                                const btTransform& frameB) {
    btTransform turn(kXToZ);
    return std::make_unique<btHingeConstraint>(a, b, frameA * turn, frameB * turn, false);
}

void HingeJoint::SetUseLimits(bool on) {
    useLimits_ = on;
    ApplySettings();
}

void HingeJoint::SetLimits(float minDegrees, float maxDegrees) {
    min_ = minDegrees;
    max_ = maxDegrees;
    ApplySettings();
}

void HingeJoint::ApplySettings() {
    auto* h = static_cast<btHingeConstraint*>(constraint());
    if (!h) return;
    if (useLimits_) h->setLimit(min_ * kDeg2Rad, max_ * kDeg2Rad);
    else h->setLimit(1, -1);  // lower above upper: no limit
}

float HingeJoint::angle() const {
    auto* h = static_cast<btHingeConstraint*>(constraint());
    return h ? h->getHingeAngle() * kRad2Deg : 0;
}

}  // namespace engine::physics
