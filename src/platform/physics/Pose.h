#pragma once
// A rigid pose (position and rotation, no scale). Bodies, joints and colliders keep their frames as
// poses relative to their objects, so that moving an object or its centre of mass is one product.
#include "core/Math.h"

namespace engine::physics {

struct Pose {
    Vector3 position{};
    Quaternion rotation{};

    Pose operator*(const Pose& o) const { return {position + rotation * o.position, (rotation * o.rotation).normalized()}; }
    Pose Inverse() const {
        Quaternion inv = Quaternion::Inverse(rotation);
        return {inv * (-position), inv};
    }
    Vector3 TransformPoint(const Vector3& p) const { return position + rotation * p; }
    Vector3 InverseTransformPoint(const Vector3& p) const { return Quaternion::Inverse(rotation) * (p - position); }
};

}  // namespace engine::physics
