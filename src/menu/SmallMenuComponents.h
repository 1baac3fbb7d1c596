#pragma once
// Small components of the menus: a spinner, the menu camera's mask-button switch, a picture
// copied onto a material, a button that only takes touches on its opaque pixels, and controls
// or animation events that hide their own object.
#include <memory>

#include "core/Core.h"
#include "render/ShapeRenderer.h"
#include "render/Texture.h"

// Turns its object about its own z axis (a loading spinner).
class RotateObject : public engine::Component {
    ENGINE_CLONEABLE(RotateObject)
public:
    int rotation_speed = -200;  // degrees per second
    void Update() override;
};

// Bound to the menu camera's animation: shows or hides the scene object "MaskButton".
class MainCamAnimationController : public engine::Component {
public:
    engine::Handle<engine::GameObject> maskButton;
    void Start() override;
    void ToggleMaskButton();
    ENGINE_METHODS(MainCamAnimationController, ENGINE_METHOD(ToggleMaskButton))
};

// Puts a rendered picture on a material.
class TextureCreator : public engine::Component {
public:
    engine::render::Sprite rt;
    std::shared_ptr<engine::render::Material> targetMat;
    void GetRTPixels();
    ENGINE_METHODS(TextureCreator, ENGINE_METHOD(GetRTPixels))
};

// The image on its object takes touches only where its pixels are at least this opaque.
class AlphaButton : public engine::Component {
public:
    float AlphaThreshold = 0.1f;
    void Start() override;
};

class DisableObjScript : public engine::Component {
public:
    void DisableObj() { gameObject()->SetActive(false); }
    ENGINE_METHODS(DisableObjScript, ENGINE_METHOD(DisableObj))
};

class PlayListHandler : public engine::Component {
public:
    void DisableObj() { gameObject()->SetActive(false); }
    ENGINE_METHODS(PlayListHandler, ENGINE_METHOD(DisableObj))
};

// Called at the end of a popup's closing animation.
class OnDisablescript : public engine::Component {
public:
    float timeDelay = 2;  // kept for the scene's settings; it delays nothing
    void AnimEnd() {
        if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    }
    ENGINE_METHODS(OnDisablescript, ENGINE_METHOD(AnimEnd))
};
