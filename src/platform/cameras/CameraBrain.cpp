/*
 * Chooses one virtual camera per frame and moves this component's object to its pose, blending
 * when the choice changes. LateUpdate first poses the active cameras, then picks the winner,
 * starts a cut or a blend through BlendFor, and finally writes the position, rotation and field of
 * view. Blend state persists between frames, and the IsLive queries read it.
 */
#include "cameras/CameraBrain.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Engine.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "render/Camera.h"

namespace engine::cameras {

namespace {

float Ease(BlendStyle style, float t) {
    t = Mathf::Clamp01(t);
    if (style == BlendStyle::EaseInOut) return t * t * (3 - 2 * t);
    return t;
}

bool Matches(const std::string& pattern, const VirtualCamera* cam) {
    return pattern.empty() || (cam && cam->name() == pattern);
}

}  // namespace

CameraBrain* CameraBrain::Find() {
    auto& eng = Engine::Get();
    auto search = [](const Scene& s) -> CameraBrain* {
        for (GameObject* r : s.GetRootGameObjects())
            if (auto* b = r->GetComponentInChildren<CameraBrain>(); b && b->isActiveAndEnabled()) return b;
        return nullptr;
    };
    // The persistent scene is searched last, so a brain in an ordinary scene takes precedence.
    for (const auto& s : eng.scenes())
        if (CameraBrain* b = search(*s)) return b;
    return search(*eng.persistentScene());
}

bool CameraBrain::IsLiveInBlend(const VirtualCamera* camera) const {
    if (!blending_ || !camera) return false;
    // A blend from a snapshot has a fixed pose at its starting end, so only the live camera
    // counts.
    return camera == live_.get() || (!fromIsSnapshot_ && camera == blendFrom_.get());
}

bool CameraBrain::IsLive(const VirtualCamera* camera) const { return camera && (camera == live_.get() || IsLiveInBlend(camera)); }

CameraBlend CameraBrain::BlendFor(const VirtualCamera* from, const VirtualCamera* to) const {
    // The first match wins, so a specific pair must come before an entry with empty names. A null
    // camera matches only an empty name.
    for (const auto& c : customBlends)
        if (Matches(c.from, from) && Matches(c.to, to)) return c.blend;
    return defaultBlend;
}

void CameraBrain::LateUpdate() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    VirtualCamera* best = nullptr;
    for (VirtualCamera* cam : VirtualCamera::ActiveCameras()) {
        // Poses must be current before they are read below. UpdateState does its work once per
        // frame, so it doesn't matter if the camera's own LateUpdate has already run.
        cam->UpdateState(dt);
        if (!best || cam->priority() > best->priority() ||
            (cam->priority() == best->priority() && cam->activationStamp() > best->activationStamp()))
            best = cam;
    }
    Transform* self = transform();
    VirtualCamera* previous = live_.get();
    if (best != previous && best) {
        // The very first camera cuts in, since there is no earlier view to blend from.
        CameraBlend b = previous || blending_ ? BlendFor(previous, best) : CameraBlend{BlendStyle::Cut, 0};
        if (b.style == BlendStyle::Cut || b.duration <= 0) {
            blending_ = false;
        } else {
            // From where the real camera is now: a camera, or the middle of another blend.
            fromIsSnapshot_ = blending_ || !previous;
            blendFrom_ = fromIsSnapshot_ ? nullptr : previous;
            // Captured even when blending from a camera: if that camera is disabled or destroyed
            // midway, the blend carries on from its last known pose.
            fromPosition_ = self->position();
            fromRotation_ = self->rotation();
            fromFov_ = fieldOfView_;
            blend_ = b;
            elapsed_ = 0;
            blending_ = true;
        }
        live_ = best;
    }
    VirtualCamera* live = live_.get();
    // With no usable camera the object keeps its last pose. The handle stays set, so the same
    // camera returns without a blend.
    if (!live || !live->isActiveAndEnabled()) {
        blending_ = false;
        return;
    }
    Vector3 position = live->transform()->position();
    Quaternion rotation = live->transform()->rotation();
    float fov = live->fieldOfView();
    if (blending_) {
        elapsed_ += dt;
        float t = blend_.duration > 0 ? elapsed_ / blend_.duration : 1;
        if (t >= 1) {
            blending_ = false;
        } else {
            VirtualCamera* from = blendFrom_.get();
            if (!fromIsSnapshot_ && from && from->isActiveAndEnabled()) {
                fromPosition_ = from->transform()->position();
                fromRotation_ = from->transform()->rotation();
                fromFov_ = from->fieldOfView();
            }
            // With EaseInOut over 2 s, 0.5 s in gives t = 0.25 and a weight of about 0.16.
            float w = Ease(blend_.style, t);
            position = fromPosition_ + (position - fromPosition_) * w;
            rotation = Quaternion::Slerp(fromRotation_, rotation, w);
            fov = fromFov_ + (fov - fromFov_) * w;
        }
    }
    self->SetPositionAndRotation(position, rotation);
    fieldOfView_ = fov;
    if (auto* real = GetComponent<render::Camera>()) real->fieldOfView = fov;
}

}  // namespace engine::cameras
