/*
 * Chooses the ride's camera from a stored setting of 1 to 3 and reapplies it every frame in
 * LateUpdate, with the burnout camera taking over while the tyre smokes. CameraSwitch advances the
 * setting, and the following LateUpdate acts on it. The cameras are registered with CamSwitch just
 * while this component is enabled.
 */
#include "bike/CameraControl.h"

#include "bike/CamSwitch.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "input/Input.h"
#include "render/ParticleEmitter.h"
#include "store/Preferences.h"

int CamSetting::Read() {
    auto& prefs = engine::store::Preferences::Main();
    const int value = prefs.GetInt(kKey, 1);
    if (value >= 1 && value <= 3) return value;
    // A damaged or foreign value would leave the ride with no camera chosen.
    engine::log::Warn("camera setting {} is not 1, 2 or 3; using 1", value);
    // Written back so the warning is logged once; LateUpdate reads the setting every frame.
    prefs.SetInt(kKey, 1);
    return 1;
}

void CamSetting::Store(int value) { engine::store::Preferences::Main().SetInt(kKey, value); }

void CameraControl::Start() {
    if (engine::GameObject* parent = FindSceneObject("MCParent"); parent && parent->transform()->childCount() > 0) {
        mcObj = parent->transform()->GetChild(0)->gameObject();
        mc = mcObj->GetComponent<Motorcycle_Controller>();
    }
    startTime = engine::Time::fixedTime();
    ShowTimeline(false);
    timelineActive = false;
    camera = GetComponent<engine::render::Camera>();
    auto& prefs = engine::store::Preferences::Main();
    if (!prefs.HasKey(CamSetting::kKey)) prefs.SetInt(CamSetting::kKey, 1);
}

void CameraControl::OnEnable() {
    // Registration comes before the switch below, which lowers the priority of listed cameras
    // only.
    for (const auto* c : {&mainCamera, &mainWideCamera, &nextCamera, &nextFrontCamera, &burnoutCamera}) CamSwitch::Register(c->get());
    cam = mainCamera;
    CamSwitch::SwitchCamera(mainCamera.get());
}

void CameraControl::OnDisable() {
    for (const auto* c : {&mainCamera, &mainWideCamera, &nextCamera, &nextFrontCamera, &burnoutCamera}) CamSwitch::Unregister(c->get());
}

void CameraControl::ShowTimeline(bool shown) {
    if (timeline) timeline->SetActive(shown);
}

bool CameraControl::BurnoutSmokes() const {
    const Motorcycle_Controller* c = mc.get();
    return c && c->burnout_smoke_emision && c->burnout_smoke_emision->emissionEnabled() && c->burnout_smoke &&
           c->burnout_smoke->activeInHierarchy();
}

void CameraControl::LateUpdate() {
    auto number = [this](const char* n) {
        if (camNumber) camNumber->text = n;
    };
    switch (CamSetting::Read()) {
        case 3:
            cam = nextCamera;
            CamSwitch::SwitchCamera(cam.get());
            ShowTimeline(true);
            // Tells CameraSwitch that the third view is showing, so its next step leads back to
            // the first.
            timelineActive = true;
            number("3");
            break;
        case 2:
            cam = mainWideCamera;
            CamSwitch::SwitchCamera(cam.get());
            number("2");
            break;
        default:
            cam = mainCamera;
            CamSwitch::SwitchCamera(cam.get());
            number("1");
            break;
    }
    if (camera) camera->allowHDR = hdr;
    const bool smokes = BurnoutSmokes();
    // Runs after the setting's choice so that the burnout camera wins the frame. cam still holds
    // the chosen camera, which takes over again when the smoke stops.
    if (engine::GameObject::Find("tyre_burnout_smoke")) {
        if (smokes) CamSwitch::SwitchCamera(burnoutCamera.get());
        else if (cam) CamSwitch::SwitchCamera(cam.get());
    }
    if (!smokes && engine::input::Input::GetKeyDown(engine::input::Key::F)) CameraSwitch();
}

// Steps the view 1, 2, 3 and back to 1, storing each choice so that LateUpdate does not undo it.
void CameraControl::CameraSwitch() {
    if (timelineActive) {
        timelineActive = false;
        ShowTimeline(false);
        // Clearing cam makes both comparisons below fail, so leaving view 3 ends in the last
        // branch and selects view 1.
        cam = nullptr;
    }
    if (cam && cam == mainCamera.get()) {
        cam = mainWideCamera;
        CamSetting::Store(2);
    } else if (cam && cam == mainWideCamera.get()) {
        // The next frame's choice selects the next camera.
        ShowTimeline(true);
        timelineActive = true;
        CamSetting::Store(3);
    } else {
        cam = mainCamera;
        CamSetting::Store(1);
    }
    // Skipped on the way into view 3, because cam still holds the wide camera until LateUpdate
    // replaces it.
    if (!timelineActive) CamSwitch::SwitchCamera(cam.get());
    startTime = engine::Time::fixedTime();
}

void CameraControl::CheckCamSwitched() {
    // Switches once more than changeTime has passed since the last switch. CameraSwitch restarts
    // the clock, so the next call normally lands in the else branch and clears changed, which arms
    // the following switch.
    if (engine::Time::fixedTime() - startTime > changeTime) {
        if (!changed) {
            changed = true;
            CameraSwitch();
        }
    } else {
        changed = false;
    }
}
