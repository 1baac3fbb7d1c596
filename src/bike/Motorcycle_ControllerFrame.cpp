// The per-frame evaluation: the ratings and wheel references refreshed, then, while the bike
// is controllable, the brakes, the pitch, the landing, the stoppie distance, the controls and
// the run end; the crash response once a crash has been asked for; the long-trick measurement.
#include "bike/BodyTrigger.h"
#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/RigidbodyRideBodies.h"
#include "bike/SceneLookup.h"
#include "bike/SparkController.h"
#include "input/Input.h"
#include "menu/MainmenuManager.h"
#include "menu/analytics_manager.h"
#include "render/ParticleEmitter.h"
#include "ride/StoryModeScript.h"
#include "ui/Text.h"

namespace {

bool In(int mode, std::initializer_list<int> modes) {
    for (int m : modes)
        if (m == mode) return true;
    return false;
}

// Modes that do not measure stoppies: the crash tests, the watching modes and the combo series.
bool MeasuresStoppies(int mode) {
    return !(In(mode, {2, 13, 14, 24, 34}) || (mode >= 16 && mode <= 20) || (mode >= 47 && mode <= 49));
}

}  // namespace

void Motorcycle_Controller::Update() {
    // 1-4: the refreshed references and ratings.
    if (brake_smoke) brake_smoke_emision = brake_smoke->GetComponentInChildren<engine::render::ParticleEmitter>(true);
    if (burnout_smoke) burnout_smoke_emision = burnout_smoke->GetComponentInChildren<engine::render::ParticleEmitter>(true);
    if (const auto& r = LoderClass::bikeObj) {
        speed = static_cast<float>(r->bikeSpeed);
        speedCap = static_cast<float>(r->speedCap);
    }
    // The bound rear wheel is the scene's "RearWheel"; it is looked up by name only once lost.
    if (!rearWheel)
        if (auto* found = FindSceneComponent<engine::physics::Rigidbody>("RearWheel")) rearWheel = found;
    rearRB = rearWheel;
    if (rearRB) rearRB->SetMaxAngularVelocity(speed);
    // The scene's "analytics_manager" is the persistent one.
    AnalyticsManager = analytics_manager::Instance ? analytics_manager::Instance.get() : nullptr;

    const int mode = MainmenuManager::gameMode;
    if (isControllable) {
        auto b = Bodies();
        FrameBrakes(b);
        Pitch();
        Landing();
        if (MeasuresStoppies(mode)) StoppieMeasurement();
        ReadControls();
        RunEnd();
    }
    if (crash && !crashed) CrashResponse();
    if (mode == 54) LongestXtrick(2);
    else if (mode == 55) LongestXtrick(8);
    else if (mode == 58) LongestXtrick(18);
}

void Motorcycle_Controller::FrameBrakes(RideBodies& b) {
    RideBalance::BrakeSmoke smoke;
    RideBalance::Brakes(*this, b, engine::input::Input::GetButton("Jump"), !MainmenuManager::particlOff, smoke);
    if (smoke.brake && brake_smoke_emision) brake_smoke_emision->SetEmission(*smoke.brake);
    if (smoke.burnout && burnout_smoke_emision) burnout_smoke_emision->SetEmission(*smoke.burnout);
    if (smoke.didBurnout) do_burnout = true;
}

void Motorcycle_Controller::Pitch() {
    if (body) bodyZRot = body->transform()->localEulerAngles().z;
    if (onGround && !right) StoppieGroundContact();
}

void Motorcycle_Controller::Landing() {
    if (!frontWheelDown) return;
    if (!left) wheeliCanStart = false;
    if (!onGround || onetime) return;
    LessonLanding();
    onetime = true;
    SparkController::twelvcounter = 0;
    firstTimeFromGround = false;
    buttonPressed = false;
    LandingTricks();
    if (body) body->SetAngularDrag(0.05f);
    stoppieStartVal = stoppieEndVal = 0;
    const int mode = MainmenuManager::gameMode;
    if (mode > 9 && mode != 13 && stoppieText) stoppieText->text.clear();
    if (frontWheel) frontWheel->SetFreezeRotation(false);
    onPos = false;
    lastTrick = -1;
}

void Motorcycle_Controller::StoppieMeasurement() {
    const float p = bodyZRot;
    if (!RideBalance::Between(p, 250, 350)) {
        stoppieStartVal = stoppieEndVal = 0;
        if (stoppieText) stoppieText->text.clear();
        return;
    }
    const int x = body ? static_cast<int>(body->transform()->localPosition().x) : 0;
    if (stoppieStartVal == 0) {
        if (TrickNo() != 6) {
            SetTrickNo(6);
            Mark();
        }
        stoppieStartVal = x;
    }
    stoppieEndVal = x;
    stoppieTempVal = stoppieEndVal - stoppieStartVal;
    if (stoppieText) stoppieText->text = "Stoppie distance :" + std::to_string(stoppieTempVal);
    const int mode = MainmenuManager::gameMode;
    if ((mode == 22 || mode == 32) && stoppieTempVal > MainmenuManager::challengingtStoppieScore) {
        BodyTrigger::runEnd = true;
        longStoppie = stoppieTempVal;
    }
}

void Motorcycle_Controller::RunEnd() {
    const bool firstStoryRun = MainmenuManager::gameMode == 10 && StoryModeScript::runNo == 0;
    if (mapPrgressValue == 100 && !BodyTrigger::finish && !firstStoryRun) BodyTrigger::runEnd = true;
}
