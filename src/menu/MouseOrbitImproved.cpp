/*
 * Turns a camera by yawing a pivot object it hangs under. Start puts that pivot between the camera
 * and its former parent, and Update then picks one mode per frame: dragging while pointerEnter is
 * set, otherwise easing to YVal if rotateToAngle is set, otherwise the idle spin. A turn asked for
 * while the pointer is inside waits until it leaves.
 */
#include "menu/MouseOrbitImproved.h"

#include <cmath>

#include "input/Input.h"

using engine::Quaternion;
using engine::Vector3;
using engine::input::Input;

void MouseOrbitImproved::Start() {
    engine::Transform* formerParent = transform()->parent();
    Vector3 at = pivotPoint ? pivotPoint->transform()->position() : transform()->position();
    auto* pivot = engine::GameObject::Create("camParent");
    pivot->transform()->SetPosition(at);
    transform()->SetParent(pivot->transform(), true);
    pivot->transform()->SetParent(formerParent, true);
    camParent = pivot;
}

float MouseOrbitImproved::ParentYaw() const {
    if (!camParent) return 0;
    // fmod keeps the sign, so -30 comes out as -30 and is then brought to 330.
    float yaw = std::fmod(camParent->transform()->localEulerAngles().y, 360.0f);
    return yaw < 0 ? yaw + 360 : yaw;
}

void MouseOrbitImproved::Update() {
    if (!camParent) return;
    engine::Transform* pivot = camParent->transform();
    if (pointerEnter) {
        // Takes the press point as the start, so the first drag step does not jump from where the
        // last one ended.
        if (Input::GetMouseButtonDown(0)) oldInputPosition = Input::mousePosition();
        if (Input::GetMouseButton(0)) {
            float dx = Input::mousePosition().x - oldInputPosition.x;
            if (!naturalMotion) dx = -dx;
            if (dx != 0) {
                camY = pivot->eulerAngles().y;
                pivot->Rotate({0, dx * tumbleSensitivity, 0});
            }
            oldInputPosition = Input::mousePosition();
        }
        if (Input::GetMouseButtonUp(0)) oldInputPosition = Input::mousePosition();
        return;
    }
    if (!rotateToAngle) {
        pivot->Rotate({0, kIdleSpinDegreesPerSecond * engine::Time::deltaTime(), 0});
        return;
    }
    // Compares whole degrees: for 90, a yaw of 90.9 coming down already counts as reached, while
    // 89.9 coming up is eased further.
    if (std::trunc(ParentYaw()) != YVal)
        pivot->SetLocalRotation(
            Quaternion::Slerp(pivot->localRotation(), Quaternion::Euler(0, YVal, 0), kEaseRate * engine::Time::deltaTime()));
}

void MouseOrbitImproved::pointerEnterFun() {
    rotateToAngle = false;  // a touch cancels a pending turn
    pointerEnter = true;
}

void MouseOrbitImproved::pointerExitFun() { pointerEnter = false; }

void MouseOrbitImproved::RotateToThisAngle(int YVal1) {
    // Stays set after the angle is reached, so the camera rests there and does not go back to
    // spinning.
    rotateToAngle = true;
    YVal = static_cast<float>(YVal1);
}

engine::Routine MouseOrbitImproved::RotatUntilReachAngle(float yaw) {
    while (rotateToAngle && camParent && std::trunc(ParentYaw()) + 1 != yaw) {
        engine::Transform* pivot = camParent->transform();
        pivot->SetLocalRotation(
            Quaternion::Slerp(pivot->localRotation(), Quaternion::Euler(0, yaw, 0), 3.3f * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
}
