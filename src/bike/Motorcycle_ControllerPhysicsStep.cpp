// The physics step of the bike controller, in this order:
//   auto-brake flag, clutch charge; then, guarded (an error is logged and the step goes on):
//   the finish step once the finish trigger fired, or, while controllable, the wheelie-start
//   flags, crash triggers, trick number and combo, the balance of the current state, the rear
//   wheel's speed limit and the speed bar, track progress, throttle band, trick points, drive,
//   lean into state and ground contact; then always the wheelie hold, the smoke switches and the
//   front suspension.
#include <exception>
#include <fmt/format.h>

#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/RigidbodyRideBodies.h"
#include "bike/SparkController.h"
#include "bike/ThrottleBand.h"
#include "input/Input.h"
#include "menu/MainmenuManager.h"
#include "menu/analytics_manager.h"
#include "render/ParticleEmitter.h"
#include "ride/DisableSafeMode.h"
#include "ride/StoryModeScript.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

bool In(int mode, std::initializer_list<int> modes) {
    for (int m : modes)
        if (m == mode) return true;
    return false;
}

// Modes whose physics step leaves out the speed limit, the speed bar and the speed-dependent
// lesson checks; progress, throttle and drive still run in them.
bool WatchingMode(int mode) { return In(mode, {14, 24, 34, 47, 48, 49}); }

// Assigns only on a change, so callers may repeat the same sprite every step; a null image is
// passed over.
void SetSprite(engine::ui::Image* img, const engine::render::Sprite& s) {
    if (img && img->sprite != s) img->sprite = s;
}

}  // namespace

// The clutch charge comes before the guarded part and the wheelie hold, smoke and suspension after
// it, so these three run even when the guarded part throws. Only exceptions derived from
// std::exception are held back here.
void Motorcycle_Controller::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    AnalyticsManager = analytics_manager::Instance ? analytics_manager::Instance.get() : nullptr;
    const float frameAngle = body ? body->transform()->eulerAngles().z : 0;
    const bool autoBrake = RideBalance::AutoBrakeActs(frameAngle, DisableSafeMode::safeMode);
    RigidbodyRideBodies b = Bodies();
    RideBalance::ClutchCharge(*this, dt);
    try {
        // Tested before isControllable, so the finish step also runs when control has already been
        // taken away; once finishYet is set, the branches below decide again.
        if (BodyTrigger::finish && !finishYet) FinishStep();
        else if (!isControllable) {
            if (speedFill) speedFill->SetFillAmount(0);
        } else {
            ControllableStep(b, autoBrake, dt);
        }
    } catch (const std::exception& e) {
        engine::log::Error("bike controller: the physics step stopped early: {}", e.what());
    }
    RideBalance::WheelieHold(*this, b, crashed);
    SmokeSwitches();
    FreezeFrontWheelOnWheelie();
}

// The order matters: the balance acts on the bodies first, then the rear wheel is limited, and
// only then is the velocity read for the trick points and the drive torque added. A crash raised
// on the way does not return early, so the remaining steps still run once more.
void Motorcycle_Controller::ControllableStep(RideBodies& b, bool autoBrake, float dt) {
    const int mode = MainmenuManager::gameMode;
    const bool n = RideBalance::WheelieStartFlags(*this, autoBrake, b);
    if (RideBalance::CrashTriggers(*this, StoryModeScript::runNo, SparkController::twelvcounter)) CrashBike();
    trickChange = TrickNo();
    ComboCounter();

    RideBalance::Env env;
    env.dt = dt;
    // This is the light as the previous step left it, because SpeedBlock updates it further down.
    env.topSpeedLight = topSpeedLight_;
    env.scrapeTouching = SparkController::retunForce;
    // Passed by address, so the balance works on the shared counter itself, the one Landing resets
    // to 0.
    env.twelvcounter = &SparkController::twelvcounter;
    env.jumpHeld = engine::input::Input::GetButton("Jump");
    env.spendGyro = In(mode, {12, 22, 32, 100, 101});
    RideBalance::Effects fx;
    // The wheelie is tested first, so it wins if both flags are set. The free branch passes
    // nothing to the balance, and fx keeps its initial values there.
    if (wheeliCanStart) {
        LessonWheelieState();
        RideBalance::WheelieState(*this, b, env, n, fx);
        ForcedTricksWheelie();
    } else if (onStoppie) {
        LessonStoppieState();
        ForcedTricksStoppie();
        RideBalance::StoppieState(*this, b, env, fx);
    } else {
        ForcedTricksFree();
        // Only a slow motion of exactly 0.4 is ended here; any other time scale, such as 0 while
        // time is stopped, is left alone.
        if (engine::Time::timeScale() == 0.4f) engine::Time::SetTimeScale(1);
    }
    ApplyEffects(fx);

    if (!WatchingMode(mode)) {
        SpeedBlock(b);
        LessonSpeedChecks();
        ChristPoseAtLowSpeed();
    }
    TrackProgress();
    ThrottleBandStep(dt);
    TrickPoints(b.FrameForwardVelocity());
    Drive(b, dt);
    RideBalance::LeanIntoState(*this, trickChange == 20);
    RideBalance::GroundContact(*this, b);
    if (frontWheelDown && tutSmilyPanel) tutSmilyPanel->gameObject()->SetActive(false);
}

// Carries out what the balance code asked for through its effects, so that the crash, time scale,
// gyro display and smoke are changed in one place after the state has been worked out.
void Motorcycle_Controller::ApplyEffects(const RideBalance::Effects& fx) {
    if (fx.crash) CrashBike();
    if (fx.restoreTimeScale && engine::Time::timeScale() != 1) engine::Time::SetTimeScale(1);
    if (fx.gyroSpent) {
        if (gyroFill) gyroFill->SetFillAmount(gyroValue / 100);
        // The menu keeps whole points, so 45.7 is stored as 45 while the bar shows 0.457. With a
        // subscription the stored value stays 100, and the next ride that loads it in Start begins
        // full.
        MainmenuManager::gyroValue = MainmenuManager::isSubscription == 1 ? 100 : static_cast<int>(gyroValue);
    }
    if (fx.stoppieSmokeOff) {
        if (brake_smoke_emision) brake_smoke_emision->SetEmission(false);
        if (burnout_smoke_emision) burnout_smoke_emision->SetEmission(false);
    }
}

// topSpeedLight_ remembers the light's state, so the animator and sprite are touched only when the
// top speed is reached or left, not in each step.
void Motorcycle_Controller::SpeedBlock(RideBodies& b) {
    const float v = RideBalance::RearSpeedLimit(b, speed);
    auto* light = speedLight ? speedLight->GetComponent<engine::ui::Image>() : nullptr;
    if (RideBalance::AtTopSpeed(v, speedCap)) {
        if (!topSpeedLight_) {
            if (speedLight) speedLight->SetEnabled(true);
            SetSprite(light, leds[1]);
        }
        topSpeedLight_ = true;
    } else if (topSpeedLight_) {
        SetSprite(light, leds[0]);
        if (speedLight) speedLight->SetEnabled(false);
        topSpeedLight_ = false;
    }
    // The bar is full at 30: a speed of 15 fills half of it.
    if (speedFill) speedFill->SetFillAmount(v / 30);
}

// Progress is the start offset plus the distance ridden, as a share of mapLength, cut to a whole
// percent: with offset 0, x 505 and length 1000, 50.5 becomes 50. RunEnd compares the value with
// 100 exactly, which relies on this cut. In the listed modes the value is not computed here, but
// the label still shows it.
void Motorcycle_Controller::TrackProgress() {
    const int mode = MainmenuManager::gameMode;
    if (!In(mode, {11, 15, 20, 21, 30, 31}) && body)
        mapPrgressValue = static_cast<float>(
            static_cast<int>((lastMapProgress + body->transform()->localPosition().x / static_cast<float>(mapLength)) * 100));
    if (mapPrgressCompleted) mapPrgressCompleted->text = fmt::format("COMPLETED {}%", static_cast<int>(mapPrgressValue));
    // Dividing by 200 makes 100 percent fill half the bar. In the first story run Start has halved
    // mapLength, so the bar still stands for the whole map.
    if ((mode == -1 || (mode == 10 && StoryModeScript::runNo == 0)) && filling_bar && filling_bar->transform()->childCount() > 0)
        if (auto* fill = filling_bar->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Image>())
            fill->SetFillAmount(mapPrgressValue / 200);
}

// The throttle fields are copied into a state, advanced by ThrottleBand and copied back before the
// early return, so they move on even when the lights do not. Drive then uses the new throttleOut
// in the same step.
void Motorcycle_Controller::ThrottleBandStep(float dt) {
    ThrottleState st{throttleVal, throttleOut, overspeed};
    ThrottleInput in;
    in.throttle = throttleON;
    in.clutch = clutchActive;
    in.rearBrake = brake;
    in.frontBrake = frontBreakON || engine::input::Input::GetButton("Jump");
    in.speed = speed;
    in.dt = dt;
    const int lit = tutorial_mode != 0 ? ThrottleBand::StepFiveLight(st, in) : ThrottleBand::StepSevenLight(st, in);
    throttleVal = st.throttleVal;
    throttleOut = st.throttleOut;
    overspeed = st.overspeed;
    if (lit < 0) return;  // the clutch keeps the lights as they are
    if (tutorial_mode == 0) {
        PowerBandStep(lit, dt);
        return;
    }
    // With lit at 3, the first three lights get leds[1] and the rest leds[0].
    for (size_t i = 0; i < tlights.size(); ++i) SetSprite(tlights[i], leds[static_cast<int>(i) < lit ? 1 : 0]);
}

void Motorcycle_Controller::Drive(RideBodies& b, float dt) {
    if (throttleOut <= 0) return;
    RidingPosition();
    // A wheel with frozen rotation would not turn under the torque, so the freeze is lifted first.
    // With throttleOut 10 and dt 0.02 the impulse below is -0.04.
    b.SetRearFreezeRotation(false);
    // Negative spins the wheel forward.
    b.AddRearTorqueImpulse(-throttleOut / 5 * dt);
}

// Switching off covers all four smokes, switching on only two: the engine and damage smokes depend
// on the wear and are left to ShowWear. For the other two, being active only makes them ready; the
// emission flags decide whether they smoke.
void Motorcycle_Controller::SmokeSwitches() {
    if (particlOff) {
        for (engine::GameObject* go : {engine_smoke, damaged_smoke, brake_smoke, burnout_smoke})
            if (go && go->activeSelf()) go->SetActive(false);
    } else {
        for (engine::GameObject* go : {brake_smoke, burnout_smoke})
            if (go && !go->activeSelf()) go->SetActive(true);
    }
}

void Motorcycle_Controller::FreezeFrontWheelOnWheelie() {
    auto b = Bodies();
    RideBalance::FrontSuspension(*this, b);
}
