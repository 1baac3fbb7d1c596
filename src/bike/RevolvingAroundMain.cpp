/*
 * Turns by degreesPerSecond times the frame time, which keeps the orbit's speed independent of
 * frame rate, then re-aims.
 */
#include "bike/RevolvingAroundMain.h"

#include "bike/CameraMoves.h"

void RevolvingAroundMain::Update() {
    if (!body) body = engine::GameObject::Find("Body_mesh");
    if (!body) return;
    const engine::Vector3 at = body->transform()->position();
    cameramoves::RotateAround(transform(), at, {x, y, z}, degreesPerSecond * engine::Time::deltaTime());
    cameramoves::LookAt(transform(), at);
}
