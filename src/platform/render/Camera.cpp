/*
 * Converts points between world space, camera space and screen pixels, and finds the active
 * cameras. Both directions take their scale from PixelsPerUnit and their pose from the object's
 * Transform, so a change to one conversion needs its inverse in the other. Enabling and disabling
 * keep up the Registry list that the camera searches walk.
 */
#include "render/Camera.h"

#include <cmath>

#include "render/Registry.h"
#include "render/Screen.h"

namespace engine::render {

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Registry<Camera>::Live())
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry<Camera>::Live())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Camera::SetLayerDrawn(int layer, bool drawn) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
    // leave the mask alone.
    if (layer < 0 || layer >= 32) return;
    if (drawn) cullingMask |= 1u << layer;
    else cullingMask &= ~(1u << layer);
}

Vector3 Camera::WorldToCamera(const Vector3& world) const {
    const Transform* t = transform();
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

float Camera::PixelsPerUnit(float distance, int height) const {
    if (orthographic) return height / 2.0f / std::max(orthographicSize, 1e-4f);
    // The focal length in pixels: 60 degrees at height 720 gives 360 / tan(30 degrees), about
    // 623.5, so one unit at distance 10 covers about 62 pixels.
    float f = height / 2.0f / std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * kDeg2Rad / 2);
    return f / std::max(distance, 1e-4f);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, int width, int height) const {
    Vector3 q = WorldToCamera(world);
    // The absolute z keeps the scale positive behind the camera, so only the returned z tells such
    // a point from one in front.
    float k = orthographic ? PixelsPerUnit(0, height) : PixelsPerUnit(std::fabs(q.z), height);
    return {width / 2.0f + q.x * k, height / 2.0f - q.y * k, q.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return WorldToScreenPoint(world, Screen::width(), Screen::height());
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen, int width, int height) const {
    float k = PixelsPerUnit(screen.z, height);
    Vector3 q{(screen.x - width / 2.0f) / k, (height / 2.0f - screen.y) / k, screen.z};
    const Transform* t = transform();
    return t->position() + t->rotation() * q;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ScreenToWorldPoint(screen, Screen::width(), Screen::height());
}

void Camera::OnEnable() { Registry<Camera>::Add(this); }
void Camera::OnDisable() { Registry<Camera>::Remove(this); }

}  // namespace engine::render
