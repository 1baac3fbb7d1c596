#pragma once
// The scene light's shadows. The graphics quality decides whether shadows are allowed
// (allowShadow, written by the quality setting); a ride scene starts from that, and the pause
// panel's shadow toggle (MainmenuManager::shadowOff) then decides for the rest of the scene.
#include "core/Core.h"
#include "render/Light.h"

class LightManger : public engine::Component {
public:
    static inline bool allowShadow = true;
    static void ResetClassState() { allowShadow = true; }

    engine::Handle<engine::render::Light> light;

    // The quality's default: shadows off exactly when the quality allows none.
    static void Shadows();

    void Awake() override;
    void Update() override;
};
