#pragma once
// A screen of UI. A root canvas (one with no canvas above it) covers the screen: its units are
// those of the reference resolution, scaled to the window by a blend of the width and height
// ratios (0 follows the width, 1 the height). Its own rectangle is the whole canvas, centred.
// Canvases draw after the world: camera-space ones first, then overlays, each group by sorting
// order and then in the order they were enabled. A camera-space canvas is drawn flat like an
// overlay (the side view needs no tilted UI); its camera and plane distance are kept for the
// scenes that set them. A canvas under another multiplies its alpha
// and interactable switch into everything below it.
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "render/Camera.h"
#include "ui/Geometry.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
    ENGINE_CLONEABLE(Canvas)
public:
    // Overlay canvases sorted at or above this draw over the phone services' own screens (the
    // movie card, an advertisement, a purchase, the leaderboard) as well; the error banner is one.
    static constexpr int kAboveServiceScreens = 1000;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<render::Camera> worldCamera;  // camera space: the camera it belongs to
    float planeDistance = 100;
    int sortingOrder = 0;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    float alpha = 1;           // group alpha of everything on it
    bool interactable = true;  // false: it shows, but nothing on it reacts

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Pixels per canvas unit, and the canvas's size in its units, for the current screen.
    float scaleFactor() const;
    Vector2 size() const;
    Affine2 canvasToScreen() const;

    // Shown: its object active, and it and every canvas above it enabled.
    bool isShown() const;
    // Product of the alphas, and of the interactable switches, from the root canvas down to
    // the object.
    static float AlphaAt(const GameObject* go);
    static bool InteractableAt(const GameObject* go);
    // Shown root canvases in drawing order (the last one is on top).
    static std::vector<Canvas*> RootCanvases();
    // Runs the layout pass now (positions kept on resize, layout groups, slider fills, scroll
    // clamping), so that code can read positions within the frame.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
