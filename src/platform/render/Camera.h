#pragma once
// The camera the world is drawn through. The side view looks along the camera object's forward
// axis (+z), with +y up on screen. The live camera is the enabled one with the highest depth
// (the first enabled on a tie); virtual cameras move its object, never this component.
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"

namespace engine::render {

class Camera : public Component {
    ENGINE_CLONEABLE(Camera)
public:
    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Color backgroundColor{0.42f, 0.60f, 0.80f, 1};
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: layer n is drawn
    bool grayscale = false;              // the pause look: the world in shades of grey
    bool allowHDR = true;                // the quality setting's switch; the flat-shaded view draws the same either way

    static Camera* main();
    static std::vector<Camera*> allCameras();

    bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
    void SetLayerDrawn(int layer, bool drawn);

    // Camera space: x right, y up, z the distance in front of the camera.
    Vector3 WorldToCamera(const Vector3& world) const;
    // Pixels from the top left of a view of that size; z is the distance in front (negative: behind).
    Vector3 WorldToScreenPoint(const Vector3& world, int width, int height) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point at pixel (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen, int width, int height) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Pixels per world unit at a distance in front of the camera.
    float PixelsPerUnit(float distance, int height) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::render
