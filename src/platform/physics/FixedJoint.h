#pragma once
// A joint that holds the two bodies together as they were when it was built.
#include "physics/Joint.h"

namespace engine::physics {

class FixedJoint : public Joint {
    ENGINE_CLONEABLE(FixedJoint)
protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                        const btTransform& frameB) override;
};

}  // namespace engine::physics
