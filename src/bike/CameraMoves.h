#pragma once
// Small moves the ride's camera components make on a transform.
#include "cameras/VirtualCamera.h"
#include "core/Core.h"

namespace cameramoves {

// Turns t by `degrees` about `axis` through the world point `pivot` (position and orientation).
inline void RotateAround(engine::Transform* t, const engine::Vector3& pivot, const engine::Vector3& axis, float degrees) {
    const engine::Quaternion q = engine::Quaternion::AngleAxis(degrees, axis);
    t->SetPositionAndRotation(pivot + q * (t->position() - pivot), q * t->rotation());
}

// Faces t toward a world point, world up kept up.
inline void LookAt(engine::Transform* t, const engine::Vector3& point) {
    const engine::Vector3 d = point - t->position();
    if (d.sqrMagnitude() > 1e-10f) t->SetRotation(engine::cameras::LookRotation(d));
}

}  // namespace cameramoves
