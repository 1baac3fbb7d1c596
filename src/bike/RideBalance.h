#pragma once
// The balance of the bike as rules over numbers: the wheelie and stoppie torques by pitch band,
// the auto-brake, the clutch, the brakes, lean into state, ground contact, the wheelie hold,
// the front suspension and the rear wheel's speed limit. Each rule reads the ride state and
// acts through RideBodies; what it asks of the rest of the ride (a crash, the time scale back
// to 1, gyro spent, smoke) comes back in Effects.
//
// Pitch p is RideState::bodyZRot, 0..360. Bands exclude both ends. g is the model's
// groundedWeightFactor; dt the step time. Every torque is a finite number: the lift divides by
// the rear wheel's forward speed, which is held to at least 2 where the rule itself does not.
#include <optional>

#include "bike/RideBodies.h"
#include "bike/RideState.h"

namespace RideBalance {

inline bool Between(float p, float lo, float hi) { return p > lo && p < hi; }

// The floor of the rear wheel's speed in the lift torques.
inline constexpr float kLiftMinSpeed = 2;
// The frame's backward speed from which the bike counts as rolling back.
inline constexpr float kRollBack = 0.05f;
// The front suspension while the front wheel is down (spring, damper); in the air it is locked.
inline constexpr float kFrontSpring = 1500, kFrontDamper = 230;

struct Env {
    float dt = 0.02f;
    bool topSpeedLight = false;   // the top-speed light is on
    bool scrapeTouching = false;  // the scrape bar slides on the ground
    int* twelvcounter = nullptr;  // the scrape counter (reset and tested by the rules)
    bool jumpHeld = false;        // the "Jump" button counts as the front brake
    bool spendGyro = false;       // this game mode spends gyro charge
};

struct Effects {
    bool crash = false;             // raise the crash request
    bool restoreTimeScale = false;  // the global time scale goes back to 1
    bool gyroSpent = false;         // the gyro charge changed
    bool stoppieSmokeOff = false;   // brake and burnout smoke emission off
};

// The auto-brake acts (flag A) at a frame angle in [75, 300) unless the player switched it off.
bool AutoBrakeActs(float frameWorldAngle, bool safeMode);
// The wheelie lift's working angle by pitch: 200 above 300, 140 - p below 30, else 200 - p.
float WheelieRotVal(float p);
// The stoppie tip's working angle: 30 between 0 and 60, else max(p - 330, 0).
float StoppieRotVal(float p);
// The lift torque g * rotVal * speedCap / (baseup * v) * dt, zero when it is no number.
float LiftTorque(const RideState& s, float rearForwardVelocity, float dt);

// While the clutch is held its charge grows by dt with the front wheel down (to 2.5), else 0.
void ClutchCharge(RideState& s, float dt);
// The wheelie-start flags; returns N (no assist: the normal balance rules apply).
bool WheelieStartFlags(RideState& s, bool autoBrake, RideBodies& b);
// Late in the story a nose-over crashes; so does a scrape counter above 8 (reset to 0).
bool CrashTriggers(const RideState& s, int runNo, int& twelvcounter);
void WheelieState(RideState& s, RideBodies& b, const Env& e, bool n, Effects& fx);
void StoppieState(RideState& s, RideBodies& b, const Env& e, Effects& fx);
// Lean back starts the wheelie state (unless in a stoppie); lean forward the stoppie state
// (unless in a wheelie or in trick 20).
void LeanIntoState(RideState& s, bool inTrick20);
void GroundContact(RideState& s, RideBodies& b);
// The end-of-step hold at the balance point.
void WheelieHold(const RideState& s, RideBodies& b, bool crashed);
// The front suspension works only while the front wheel is down.
void FrontSuspension(const RideState& s, RideBodies& b);

// The rear wheel's spin limit and forward speed limit: at most s/10, and no rolling back while
// the frame rolls back too. Returns the forward speed, at least 0.
float RearSpeedLimit(RideBodies& b, float speedRating);
// The top-speed light: the limited speed equals speedCap / 10.
bool AtTopSpeed(float rearForwardVelocity, float speedCap);

// The per-frame brakes. Smoke: set when the frame switches that emission on or off.
struct BrakeSmoke {
    std::optional<bool> brake, burnout;
    bool didBurnout = false;
};
void Brakes(RideState& s, RideBodies& b, bool jumpHeld, bool particlesOn, BrakeSmoke& out);

// The clutch handlers. quadScene: a scene object "quad" exists.
void ClutchPressed(RideState& s, RideBodies& b, bool quadScene);
// frameDt is the frame time (the handler runs between frames).
void ClutchReleased(RideState& s, RideBodies& b, float frameDt);

}  // namespace RideBalance
