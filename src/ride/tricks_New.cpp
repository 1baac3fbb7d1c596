/*
 * Stages the demo bike before the gameplay camera and undoes the camera move afterwards. Enabling
 * saves the camera pose in camPos and camRot before overwriting it, and disabling writes that pose
 * back, so the two belong in pairs. SetBike places bike and canvas on enabling and again on each
 * camera change.
 */
#include "ride/tricks_New.h"

#include "bike/CameraControl.h"
#include "ui/Canvas.h"

void tricks_New::Start() { camList = camParent ? camParent->GetComponent<CameraControl>() : nullptr; }

void tricks_New::OnEnable() {
    if (demoBike) demoBike->transform()->SetLocalEulerAngles({0, 0, 63});
    if (gameplayCamera) {
        camPos = gameplayCamera->position();
        camRot = gameplayCamera->rotation();
        gameplayCamera->SetPositionAndRotation(kCameraAt, engine::Quaternion::identity());
    }
    if (demoBike) demoBike->SetActive(true);
    CurrentcamNo = -1;
    SetBike();
}

void tricks_New::OnDisable() {
    if (demoBike) demoBike->SetActive(false);
    if (gameplayCamera) gameplayCamera->SetPositionAndRotation(camPos, camRot);
}

void tricks_New::SetBike() {
    if (canvaz)
        if (auto* canvas = canvaz->GetComponent<engine::ui::Canvas>()) canvas->planeDistance = 1;
    if (demoBike) demoBike->transform()->SetPosition(kBikeAt);
}

void tricks_New::CamChanged() {
    // Steps 0, 1, 2, 0, so the first press from 0 picks child 1; the childCount test guards
    // GetChild.
    changeCamNo = changeCamNo + 1 == 3 ? 0 : changeCamNo + 1;
    if (camParent && changeCamNo < static_cast<int>(camParent->transform()->childCount()))
        camParent->transform()->GetChild(changeCamNo)->gameObject()->SetActive(true);
    SetBike();
}
