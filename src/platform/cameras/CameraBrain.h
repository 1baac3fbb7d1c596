#pragma once
// Sits on the object of the render camera and, after every frame's updates, moves that object
// to the live virtual camera's pose. When the live camera changes it blends from the previous
// one over the blend set for that pair (or the default), easing in and out. The renderer draws
// through whatever this moves, with the live camera's lens when a camera sits on the same object.
#include <string>
#include <vector>

#include "cameras/VirtualCamera.h"

namespace engine::cameras {

enum class BlendStyle { Cut, EaseInOut, Linear };

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float duration = 2;  // seconds
};

// A blend for a pair of cameras by object name; an empty name matches any camera.
struct CustomBlend {
    std::string from, to;
    CameraBlend blend;
};

class CameraBrain : public Component {
    ENGINE_CLONEABLE(CameraBrain)
public:
    CameraBlend defaultBlend;
    std::vector<CustomBlend> customBlends;
    bool ignoreTimeScale = false;

    VirtualCamera* liveCamera() const { return live_.get(); }
    bool isBlending() const { return blending_; }
    // Whether the camera is one end of the blend in progress.
    bool IsLiveInBlend(const VirtualCamera* camera) const;
    // The live camera, or either end of a blend.
    bool IsLive(const VirtualCamera* camera) const;
    float fieldOfView() const { return fieldOfView_; }

    // The brain of the scene, if any (the first active one).
    static CameraBrain* Find();

    void LateUpdate() override;

private:
    CameraBlend BlendFor(const VirtualCamera* from, const VirtualCamera* to) const;

    Handle<VirtualCamera> live_;
    bool blending_ = false;
    Handle<VirtualCamera> blendFrom_;
    Vector3 fromPosition_;
    Quaternion fromRotation_;
    float fromFov_ = 60;
    bool fromIsSnapshot_ = false;
    CameraBlend blend_;
    float elapsed_ = 0;
    float fieldOfView_ = 60;
};

}  // namespace engine::cameras
