/*
 * Turns the dolly in Update and undoes the turn in LateUpdate while the burnout camera has
 * priority 0 and is not blending, so the angle builds up only during a shot or its blend.
 */
#include "bike/DolyPosition.h"

#include "bike/CameraMoves.h"
#include "render/Camera.h"

void DolyPosition::Start() {
    if (engine::GameObject* go = engine::GameObject::Find("BurnIOutCam")) cam = go->GetComponent<engine::cameras::VirtualCamera>();
    if (auto* real = engine::render::Camera::main()) camMain = real->GetComponent<engine::cameras::CameraBrain>();
    if (!camMain) camMain = engine::cameras::CameraBrain::Find();
}

void DolyPosition::Update() {
    if (!bike) bike = engine::GameObject::Find("Body");
    if (!bike) return;
    const engine::Vector3 at = bike->transform()->position();
    // The position starts from the same offset each frame, so only the orientation accumulates, by
    // 0.5 degrees in a frame of 0.02 s.
    transform()->SetPosition(at + engine::Vector3{-0.5f, 0, 0});
    cameramoves::RotateAround(transform(), at, engine::Vector3::up(), kDegreesPerSecond * engine::Time::deltaTime());
}

void DolyPosition::LateUpdate() {
    // Without the burnout camera the angle is not reset.
    if (!cam || cam->priority() != 0) return;
    if (camMain && camMain->IsLiveInBlend(cam)) return;
    transform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
}
