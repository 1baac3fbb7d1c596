/*
 * Sets the camera's position from its current yaw and then turns it to the target, so the yaw left
 * by one frame decides the side the next frame follows from.
 */
#include "bike/ChallengerSmoothFollow.h"

#include "bike/CameraMoves.h"

void ChallengerSmoothFollow::LateUpdate() {
    if (!target) target = engine::GameObject::Find("Body");
    if (!target) return;
    engine::Transform* self = transform();
    const float keptHeight = self->position().y;
    const float yaw = self->eulerAngles().y;
    const engine::Vector3 at = target->transform()->position();
    engine::Vector3 p = at - engine::Quaternion::Euler(0, yaw, 0) * engine::Vector3::forward() * distance;
    // The old height replaces the computed one, so a target that rises or falls tilts the view
    // without lifting the camera.
    p.y = keptHeight;
    self->SetPosition(p);
    cameramoves::LookAt(self, at);
}
