#pragma once
// A joint with each of its six axes locked, limited or free. The linear limit can be soft: with
// a spring above zero a body may pass the limit and is pulled back by the spring and damper
// (the ride's front suspension); with spring zero the limit is hard. The spring and damper can
// be changed every step.
#include "physics/Joint.h"

namespace engine::physics {

enum class JointMotion { Locked, Limited, Free };

struct SoftJointLimitSpring {
    float spring = 0;
    float damper = 0;
};

class ConfigurableJoint : public Joint {
    ENGINE_CLONEABLE(ConfigurableJoint)
public:
    Vector3 secondaryAxis() const override { return secondaryAxis_; }
    void SetSecondaryAxis(const Vector3& a);

    JointMotion xMotion() const { return motion_[0]; }
    JointMotion yMotion() const { return motion_[1]; }
    JointMotion zMotion() const { return motion_[2]; }
    JointMotion angularXMotion() const { return motion_[3]; }
    JointMotion angularYMotion() const { return motion_[4]; }
    JointMotion angularZMotion() const { return motion_[5]; }
    void SetXMotion(JointMotion m) { SetMotion(0, m); }
    void SetYMotion(JointMotion m) { SetMotion(1, m); }
    void SetZMotion(JointMotion m) { SetMotion(2, m); }
    void SetAngularXMotion(JointMotion m) { SetMotion(3, m); }
    void SetAngularYMotion(JointMotion m) { SetMotion(4, m); }
    void SetAngularZMotion(JointMotion m) { SetMotion(5, m); }

    // Distance from the rest position that limited linear axes may travel.
    float linearLimit() const { return linearLimit_; }
    void SetLinearLimit(float limit);
    SoftJointLimitSpring linearLimitSpring() const { return spring_; }
    void SetLinearLimitSpring(const SoftJointLimitSpring& s) { spring_ = s; }

    // Degrees. X has a low and a high limit; Y and Z are symmetric.
    float lowAngularXLimit() const { return lowAngularX_; }
    float highAngularXLimit() const { return highAngularX_; }
    float angularYLimit() const { return angularY_; }
    float angularZLimit() const { return angularZ_; }
    void SetAngularXLimits(float low, float high);
    void SetAngularYLimit(float limit);
    void SetAngularZLimit(float limit);

    // How far this joint's body has moved from its rest position relative to the connected body,
    // along the joint's x, y, z (as of the last step).
    Vector3 linearOffset() const;

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                        const btTransform& frameB) override;
    void ApplySettings() override;
    void BeforeStep(float dt) override;

private:
    void SetMotion(int axis, JointMotion m);

    Vector3 secondaryAxis_{0, 1, 0};
    JointMotion motion_[6] = {JointMotion::Free, JointMotion::Free, JointMotion::Free,
                              JointMotion::Free, JointMotion::Free, JointMotion::Free};
    float linearLimit_ = 0;
    SoftJointLimitSpring spring_;
    float lowAngularX_ = 0, highAngularX_ = 0, angularY_ = 0, angularZ_ = 0;
};

}  // namespace engine::physics
