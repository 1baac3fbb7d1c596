#pragma once
// The trick-preview stage: while it is shown it puts the demo bike, up in a wheelie, in front of
// the gameplay camera (whose pose it saves and gives back when it closes), and the camera
// button steps through its three preview cameras.
#include "core/Core.h"

class tricks_New : public engine::Component {
    ENGINE_METHODS(tricks_New, ENGINE_METHOD(CamChanged))
public:
    // Where the stage stands: the gameplay camera's pose and the demo bike's place.
    static constexpr engine::Vector3 kCameraAt{-91.54709f, 1.879382f, -3.847644f};
    static constexpr engine::Vector3 kBikeAt{-91.128f, 1.886f, -2.909f};

    // --- set in the scene -------------------------------------------------------------------------
    engine::GameObject* canvaz = nullptr;     // holds the panel's canvas
    engine::GameObject* camParent = nullptr;  // its children are the preview cameras
    engine::GameObject* demoBike = nullptr;
    // The camera the ride (or the menu) films with; in a ride that is the live gameplay camera.
    engine::Transform* gameplayCamera = nullptr;

    engine::Component* camList = nullptr;       // the camera control of camParent, when it has one
    engine::GameObject* currentCam = nullptr;  // held, not read
    int CurrentcamNo = 0;
    int changeCamNo = 0;
    engine::Vector3 camPos{};
    engine::Quaternion camRot = engine::Quaternion::identity();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetBike();
    void CamChanged();
};
