#pragma once
// The ride's camera control, on the object of the real camera ("Main Camera", beside the camera
// brain). It owns the ride's five virtual cameras and, every frame, gives priority to the one the
// stored setting "Cam" names: 1 the main camera, 2 the wide one, 3 the next camera with its
// timeline (which cuts to the next front camera now and then). While the rear tyre smokes in a
// burnout the burnout camera wins instead, and the chosen one comes back in the frame the smoke
// stops. F on the keyboard, or the ride's CAM button, steps the setting 1, 2, 3, 1; it stays in
// the preference store across rides. The quality setting allows or forbids HDR through hdr.
#include <string_view>

#include "cameras/VirtualCamera.h"
#include "core/Core.h"
#include "render/Camera.h"
#include "ui/Text.h"

class Motorcycle_Controller;

// The stored camera setting: 1 to 3; anything else reads as 1.
struct CamSetting {
    static constexpr std::string_view kKey = "Cam";
    static int Read();
    static void Store(int value);
};

class CameraControl : public engine::Component {
    ENGINE_METHODS(CameraControl, ENGINE_METHOD(CameraSwitch), ENGINE_METHOD(CheckCamSwitched))
public:
    using Cam = engine::cameras::VirtualCamera;

    static inline bool hdr = true;        // HDR allowed on the ride cameras (the quality setting)
    static inline float startTime = 0;    // physics time of the last cycle
    static void ResetClassState() {
        hdr = true;
        startTime = 0;
    }

    // Scene references.
    engine::Handle<Cam> mainCamera, mainWideCamera, nextCamera, nextFrontCamera, burnoutCamera;
    engine::Handle<engine::ui::Text> camNumber;  // shows "1", "2" or "3"
    engine::Handle<engine::GameObject> timeline;  // the camera timeline of setting 3
    bool timelineActive = false;
    engine::Handle<engine::GameObject> mcObj;
    engine::Handle<Motorcycle_Controller> mc;
    bool changed = false;
    float changeTime = 5;
    engine::Handle<Cam> cam;  // the camera the setting chose
    engine::render::Camera* camera = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The choice of the frame, after the frame's updates (so it sees this frame's burnout smoke)
    // and before the camera brain's, which sits after it on the object.
    void LateUpdate() override;

    // Steps the setting 1 -> 2 -> 3 -> 1.
    void CameraSwitch();
    // Steps it by itself every changeTime seconds of physics time (nothing in a ride calls it).
    void CheckCamSwitched();

private:
    bool BurnoutSmokes() const;
    void ShowTimeline(bool shown);
};
