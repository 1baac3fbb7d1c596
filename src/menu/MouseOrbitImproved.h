#pragma once
// The garage's orbit camera: dragging over the drag area turns the camera round a pivot;
// otherwise it spins slowly, or eases to a yaw the garage asks for (one per part category).
#include "core/Core.h"

class MouseOrbitImproved : public engine::Component {
public:
    static constexpr float kIdleSpinDegreesPerSecond = 2;
    static constexpr float kEaseRate = 5;

    float tumbleSensitivity = 0.3f;
    engine::Handle<engine::GameObject> pivotPoint;  // scene setting
    bool naturalMotion = true;
    engine::Handle<engine::GameObject> camParent;   // made at start, at the pivot
    engine::Vector2 oldInputPosition{};
    float camY = 0;   // the yaw read at the last drag step
    float YVal = 0;   // the yaw to turn to, degrees
    bool rotateToAngle = false;
    bool pointerEnter = false;
    // Kept for the scene's settings; they limit nothing.
    bool invertYaxis = false;
    float xMinLimit = -10;
    float xMaxLimit = 10;

    void Start() override;
    void Update() override;

    void pointerEnterFun();
    void pointerExitFun();
    void RotateToThisAngle(int YVal1);
    // An easing variant nothing starts; kept with the camera for the garage.
    engine::Routine RotatUntilReachAngle(float yaw);

    // camParent's local yaw brought into 0..360.
    float ParentYaw() const;

    ENGINE_METHODS(MouseOrbitImproved, ENGINE_METHOD(pointerEnterFun), ENGINE_METHOD(pointerExitFun),
                   ENGINE_METHOD(RotateToThisAngle))
};
