/*
 * Turns pitch, wheel speeds and control flags into torque, drag, spin and speed changes on the
 * bike's bodies, one free function per rule. The rules meet through RideState: GroundContact
 * records which wheels touch, LeanIntoState and WheelieStartFlags set the wheelie and stoppie
 * flags, and the brakes, clutch handlers and hold read them. WheelieState takes as n the result of
 * WheelieStartFlags. A clutch pop crosses several rules: ClutchCharge builds the charge,
 * ClutchReleased turns it into torque and flags, and WheelieStartFlags carries on the start.
 */
#include "bike/RideBalance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace RideBalance {

using engine::Vector3;

namespace {

float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

void ZeroSpin(RideBodies& b) { b.SetFrameAngularVelocity({0, 0, 0}); }

void SetSpinZ(RideBodies& b, float z) {
    Vector3 w = b.FrameAngularVelocity();
    w.z = z;
    b.SetFrameAngularVelocity(w);
}

}  // namespace

bool AutoBrakeActs(float frameWorldAngle, bool safeMode) {
    return frameWorldAngle >= 75 && frameWorldAngle < 300 && !safeMode;
}

float WheelieRotVal(float p) {
    if (p > 300) return 200;
    if (p < 30) return 140 - p;
    return 200 - p;
}

float StoppieRotVal(float p) { return Between(p, 0, 60) ? 30.0f : std::max(p - 330, 0.0f); }

// Slower wheels get more lift. With g = 20, rotVal = 170, speedCap = 160, baseup = 65 and dt =
// 0.02, v = 4 gives about 41.8 and v = 2 about 83.7.
float LiftTorque(const RideState& s, float v, float dt) {
    return Finite(s.groundedWeightFactor * s.rotVal * s.speedCap / (s.baseup * v) * dt);
}

void ClutchCharge(RideState& s, float dt) {
    if (!s.clutchActive) return;
    s.clutchValue = s.frontWheelDown ? std::min(s.clutchValue + dt, 2.5f) : 0.0f;
}

bool WheelieStartFlags(RideState& s, bool autoBrake, RideBodies& b) {
    // Folds a slight nose-down pitch to its distance from level, so 355 counts as 5 and does not
    // pass the test for 15 degrees of lift.
    const float a = s.bodyZRot > 350 ? 360 - s.bodyZRot : s.bodyZRot;
    bool pop = false;
    if (s.clutchReleased && !s.onStoppie) {
        s.wheeliCanStart = true;
        // The pop lasts from step to step until the nose is 15 up with the front wheel off the
        // ground; until then it overrides the auto-brake in n.
        if (a >= 15 && !s.frontWheelDown) s.clutchReleased = false;
        pop = true;
    } else if (s.onStoppie) {
        s.clutchReleased = false;
        s.wheeliCanStart = false;
    }
    const bool n = pop || !autoBrake;
    if (n && !s.clutchActive) b.SetFrameAngularDrag(0.05f);
    return n;
}

bool CrashTriggers(const RideState& s, int runNo, int& twelvcounter) {
    bool crash = runNo > 25 && Between(s.bodyZRot, 180, 265);
    if (twelvcounter > 8) {
        twelvcounter = 0;
        crash = true;
    }
    return crash;
}

// With drive, the frame is balanced between 58 and 120 and elsewhere lifted (n) or pushed down
// (not n); without drive, the nose is brought back. A held clutch suppresses every torque in this
// rule.
void WheelieState(RideState& s, RideBodies& b, const Env& e, bool n, Effects& fx) {
    const float p = s.bodyZRot, g = s.groundedWeightFactor, dt = e.dt;
    auto scrape = [&] {
        if (e.scrapeTouching) b.ScaleRearAngularVelocity(s.clutchActive ? 0.5f : -0.05f);
    };
    if (s.throttleOut > 0) {
        if (e.scrapeTouching && e.twelvcounter && *e.twelvcounter > 8) {
            *e.twelvcounter = 0;
            fx.crash = true;
        }
        scrape();
        if (Between(p, 58, 120) && !s.clutchActive) {
            // The balance point.
            if (!s.firstTimeFromGround) {
                // Only the first arrival stops the spin; doing so each step would cancel what the
                // torques below build up.
                ZeroSpin(b);
                s.firstTimeFromGround = true;
            }
            if (e.topSpeedLight && n) {
                b.AddFrameTorque(g * 120 * dt);
            } else if (!n) {
                // The assisted wheelie: from pushing down to lifting over the first second.
                s.tutWheeliTimer += dt;
                // The ramp runs from -1 to 1: with a limit of 1, a timer of 0.25 gives half the
                // torque downward, 0.5 none and 0.75 half upward. It ends at the full torque of
                // the other branch, so there is no jump.
                if (s.tutWheeliTimer < s.tutWheeliLimit) {
                    b.AddFrameTorque(dt * (2 * s.tutWheeliTimer / s.tutWheeliLimit - 1) * g * 120);
                } else {
                    fx.restoreTimeScale = true;
                    b.AddFrameTorque(g * 120 * dt);
                }
            }
            float drag = b.FrameAngularDrag();
            b.SetFrameAngularDrag(drag >= 48 ? 48 : std::min(drag + 5 * dt, 48.0f));
        } else {
            fx.restoreTimeScale = true;
            s.tutWheeliTimer = 0;
            s.rotVal = WheelieRotVal(p);
            const float v = b.RearForwardVelocity();
            // Normal lift is withheld at or below the minimum speed, while the assisted push-down
            // raises v to it, which keeps the divisor from nearing zero or turning negative.
            if (n && !s.clutchActive && v > kLiftMinSpeed) b.AddFrameTorque(LiftTorque(s, v, dt));
            else if (!n && !s.clutchActive) b.AddFrameTorque(-LiftTorque(s, std::max(v, kLiftMinSpeed), dt));
        }
    } else {
        if (Between(p, 58, 120) && !n && !s.clutchActive) b.AddFrameTorque(-g * 120 * dt);  // the auto-brake
        else fx.restoreTimeScale = true;
        scrape();
        if (Between(p, 30, 60) && !s.clutchActive) {
            if (e.twelvcounter) *e.twelvcounter = 0;
            // The spin is cleared each step, so only the torque moves the nose. It grows with the
            // height above 30: at p = 50, g = 20 and dt = 0.02 it is -4, or +4 to soften an
            // assisted descent.
            ZeroSpin(b);
            if (n && p < 58) b.AddFrameTorque((p - 30) * (-0.5f * g) * dt);
            else if (!n) b.AddFrameTorque((p - 30) * 0.5f * g * dt);
        }
        if (Between(p, 55, 90)) {
            if (s.clutchActive) ZeroSpin(b);
        } else {
            b.SetFrameAngularDrag(0.05f);
        }
    }
}

void StoppieState(RideState& s, RideBodies& b, const Env& e, Effects& fx) {
    const float p = s.bodyZRot, g = s.groundedWeightFactor, dt = e.dt;
    if ((s.frontBreakON || e.jumpHeld) && b.FrontForwardVelocity() > 1) {
        // In this band drag holds the stoppie. Outside it the frame is tipped further: p = 350
        // gives a working angle of 20 and, with g = 20 and dt = 0.02, a torque of -8.8.
        if (Between(p, 295, 330)) {
            b.SetFrameAngularDrag(20);
            b.ScaleFrontAngularVelocity(0.7f);
        } else {
            b.SetFrameAngularDrag(0.05f);
            s.stopierotVal = StoppieRotVal(p);
            b.AddFrameTorque(g * -1.1f * s.stopierotVal * dt);
            b.ScaleFrontAngularVelocity(0.6f);
        }
    } else {
        if (s.throttleON && s.gyroValue > 0 && Between(p, 260, 295)) {
            b.AddFrameTorque(g * 5 * dt);
            if (e.spendGyro) {
                s.gyroValue = std::max(s.gyroValue - 0.2f, 0.0f);
                fx.gyroSpent = true;
            }
        }
        if (b.FrontForwardVelocity() < 1) b.SetFrameAngularDrag(0.05f);
        else if (Between(p, 300, 353)) b.SetFrameAngularDrag(0.05f);
        else ZeroSpin(b);
    }
    fx.stoppieSmokeOff = true;
}

void LeanIntoState(RideState& s, bool inTrick20) {
    if (s.left) {
        if (!s.onStoppie) s.wheeliCanStart = true;
    } else if (s.right && !s.wheeliCanStart && !inTrick20) {
        s.onStoppie = true;
    }
}

void GroundContact(RideState& s, RideBodies& b) {
    switch (b.RearGroundRay()) {
        case GroundRay::Ground:
            // onetime is cleared only on the change from air to ground, so a wheel that stays down
            // does not ask for another landing evaluation.
            if (!s.onGround) {
                s.onGround = true;
                s.onetime = false;
            }
            break;
        case GroundRay::Nothing: s.onGround = false; break;
        case GroundRay::Other: break;
    }
    switch (b.FrontGroundRay()) {
        case GroundRay::Ground:
            if (!s.frontWheelDown) {
                s.frontWheelDown = true;
                s.onetime = false;
            }
            break;
        case GroundRay::Nothing: s.frontWheelDown = false; break;
        case GroundRay::Other: break;
    }
}

void WheelieHold(const RideState& s, RideBodies& b, bool crashed) {
    const float p = s.bodyZRot;
    if (crashed || s.onStoppie || !Between(p, 58, 120)) return;
    if (s.clutchActive) {
        b.SetFrameAngularDrag(Between(p, 70, 95) ? -2.0f : 0.05f);
        return;
    }
    // Heavy drag is the default of the hold. From 70 to 95 on a rolling wheel a spin of 1 is set
    // as well, and above 80 the drag is replaced unless the rear brake is on.
    b.SetFrameAngularDrag(50);
    if (Between(p, 70, 95) && b.RearForwardVelocity() > 2) {
        SetSpinZ(b, 1);
        if (s.brake) b.SetFrameAngularDrag(50);
        else if (p > 80) b.SetFrameAngularDrag(-1);
    }
}

void FrontSuspension(const RideState& s, RideBodies& b) {
    if (s.frontWheelDown) b.SetFrontSuspension(kFrontSpring, kFrontDamper);
    else b.SetFrontSuspension(0, 0);
}

float RearSpeedLimit(RideBodies& b, float speedRating) {
    b.SetRearMaxAngularVelocity(speedRating);
    const float v = b.RearForwardVelocity();
    float limited = std::min(v, std::max(speedRating / 10, 0.0f));
    // The wheel does not roll back, once the bike does. While the suspension settles the axle
    // swings back under a frame that is not rolling back, and a standing bike jitters: clearing
    // those would push the bike forward each time, and a free-rolling bike would creep off.
    if (limited < 0 && b.FrameForwardVelocity() < -kRollBack) limited = 0;
    if (limited != v) b.SetRearForwardVelocity(limited);
    return std::max(limited, 0.0f);
}

bool AtTopSpeed(float v, float speedCap) {
    const float mark = speedCap / 10;
    const float bigger = std::max(std::fabs(v), std::fabs(mark));
    // The tolerance scales with the larger value, about 1.6e-5 at a mark of 16; the tiny floor
    // lets two zeros count as equal under the strict comparison.
    return std::fabs(v - mark) < std::max(1e-6f * bigger, 8 * std::numeric_limits<float>::denorm_min());
}

void Brakes(RideState& s, RideBodies& b, bool jumpHeld, bool particlesOn, BrakeSmoke& out) {
    const float p = s.bodyZRot;
    if (s.brake) {
        s.throttleOut = 0;
        if (Between(p, 40, 120)) {
            b.ScaleRearAngularVelocity(0.5f);
        } else {
            // A locked, skidding wheel.
            b.SetRearFreezeRotation(true);
            if (particlesOn && !s.onStoppie && s.onGround) out.brake = true;
        }
    } else {
        b.SetRearFreezeRotation(false);
        out.brake = false;
    }
    if (s.frontBreakON || jumpHeld) {
        if (b.RearAngularVelocityZ() < -10 && s.throttleON && !s.wheeliCanStart && !s.onStoppie) {
            out.burnout = true;
            out.didBurnout = true;
        } else {
            out.burnout = false;
        }
        if (!s.onStoppie) b.ScaleFrontAngularVelocity(b.FrameForwardVelocity() < 1.5f ? 0.01f : -0.5f);
    } else {
        out.burnout = false;
    }
}

void ClutchPressed(RideState& s, RideBodies& b, bool quadScene) {
    const float p = s.bodyZRot;
    if (s.onStoppie) {
        s.clutchActive = false;
        return;
    }
    s.clutchReleased = false;
    s.clutchActive = true;
    // Saved once only: after the shift below, the frame's centre is no longer its own, and reading
    // it again would make the shift permanent. A zero vector means not yet saved.
    if (s.com.sqrMagnitude() < 1e-10f) s.com = b.FrameCenterOfMass();
    // Already nose-up: the weight moves back over the rear wheel.
    if (Between(p, 75, 120) && !s.brake) b.SetFrameCenterOfMass({-1.02f, -0.22f, 0});
    else b.SetFrameCenterOfMass(s.com);
    if (s.brake) b.SetFrameCenterOfMass(s.com);
    if (s.frontWheelDown) s.left = false;
    s.clutchValue = std::min(s.clutchValue, 2.5f);
    if (Between(p, 70, 97) && b.RearForwardVelocity() > 2) {
        if (quadScene && p > 92) return;
        SetSpinZ(b, 1);
    }
    if (!s.frontWheelDown) s.clutchValue = 0;
}

void ClutchReleased(RideState& s, RideBodies& b, float frameDt) {
    // A release without a saved centre of mass (the press came during a stoppie) leaves it alone.
    if (s.com.sqrMagnitude() >= 1e-10f) b.SetFrameCenterOfMass(s.com);
    const float speed = b.FrameSpeed();
    if (speed >= 1 && s.throttleON && s.clutchValue > 0.5f && s.frontWheelDown) {
        // A clutch pop: the physics step takes it as a wheelie start.
        s.left = true;
        s.clutchReleased = true;
        s.rotVal = s.clutchValue * 120;
        float t = std::fabs(s.rotVal * s.groundedWeightFactor * (s.speedCap / (s.baseup * b.RearForwardVelocity())) * frameDt);
        // An unusable result becomes the cap here, not 0 as in LiftTorque, so a pop on a wheel at
        // rest still lifts. With g = 20, speedCap = 160, baseup = 65, v = 4 and frameDt = 0.02, a
        // charge of 1 gives about 29.5; a charge of 2.5 gives 73.8 and is cut to 50.
        t = std::isfinite(t) ? std::min(t, 50.0f) : 50.0f;
        s.torque = {0, 0, t};
        if (speed > 1) b.AddFrameTorque(t);
        s.clutchActive = false;
        s.clutchValue = 0;
    } else {
        s.clutchActive = false;
    }
}

}  // namespace RideBalance
