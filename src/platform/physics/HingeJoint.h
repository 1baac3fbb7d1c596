#pragma once
// A joint that leaves one rotation free, about axis(), optionally between two angles.
#include "physics/Joint.h"

namespace engine::physics {

class HingeJoint : public Joint {
    ENGINE_CLONEABLE(HingeJoint)
public:
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    // Degrees, relative to the pose at which the joint was built.
    float minAngle() const { return min_; }
    float maxAngle() const { return max_; }
    void SetLimits(float minDegrees, float maxDegrees);
    // Current angle in degrees.
    float angle() const;

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                        const btTransform& frameB) override;
    void ApplySettings() override;

private:
    bool useLimits_ = false;
    float min_ = 0, max_ = 0;
};

}  // namespace engine::physics
