/*
 * Copies the target's rotation and places the camera behind it along smoothed angles.
 */
#include "bike/SmoothFollow2.h"

#include <algorithm>

void SmoothFollow2::FixedUpdate() {
    if (!target) return;
    engine::Transform* self = transform();
    engine::Transform* t = target->transform();
    const float k = std::clamp(engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    // Read before SetLocalRotation below overwrites the old angles the easing starts from.
    const engine::Vector3 mine = self->eulerAngles(), theirs = t->eulerAngles();
    // DeltaAngle takes the short way round: from 350 to 10 degrees is +20, not -340.
    const float pitch = mine.x + engine::Mathf::DeltaAngle(mine.x, theirs.x) * k;
    const float yaw = mine.y + engine::Mathf::DeltaAngle(mine.y, theirs.y) * k;
    self->SetLocalRotation(t->localRotation());
    self->SetPosition(t->position() - engine::Quaternion::Euler(pitch, yaw, 0) * engine::Vector3::forward() * distance);
}
