#pragma once
// The control and balance state of one ride: what the controls write and the physics step and
// the per-frame evaluation read. The bike controller carries it (so its fields read as the
// controller's own), and the balance rules of RideBalance take it alone, so they can be tested
// without a scene.
#include "core/Math.h"

struct RideState {
    // --- the bike's ratings ---------------------------------------------------------------
    float speed = 60;       // speed rating: throttle target, wheel spin limit, 10x the rear speed limit
    float speedCap = 160;   // 10x the top-speed mark
    float baseup = 65;      // balance divisor derived from speedCap
    float groundedWeightFactor = 20;  // g: the scale of every balance torque (per model)

    // --- controls -----------------------------------------------------------------------------
    bool left = false;   // lean back
    bool right = false;  // lean forward
    bool brake = false;  // rear brake
    bool throttleON = false;
    bool frontBreakON = false;
    bool clutchActive = false;
    bool clutchReleased = false;  // a clutch pop is starting a wheelie
    float clutchValue = 0;        // clutch charge, 0 to 2.5
    engine::Vector3 com{};        // the frame's own centre of mass, saved at the first clutch pull
    engine::Vector3 torque{};     // the last pop torque

    // --- riding state ---------------------------------------------------------------------------
    float bodyZRot = 0;  // pitch, 0..360: up to 180 nose up, from 180 nose down
    bool onGround = false;        // the rear wheel touches "Ground"
    bool frontWheelDown = false;  // the front wheel touches "Ground"
    bool onetime = true;          // false: a landing waits to be evaluated
    bool wheeliCanStart = false;  // wheelie state
    bool onStoppie = false;       // stoppie state
    bool firstTimeFromGround = false;  // the spin was stopped once at the balance point since the landing
    float rotVal = 0;        // working angle of the wheelie lift
    float stopierotVal = 0;  // working angle of the stoppie tip
    float tutWheeliTimer = 0;  // seconds into the assisted wheelie
    float tutWheeliLimit = 1;  // length of the assist ramp
    float gyroValue = 0;       // gyro charge spent by deep stoppies, 0..100

    // --- engine -------------------------------------------------------------------------------
    float throttleVal = 0;  // ramped throttle value
    float throttleOut = 0;  // the drive of the last step
    bool overspeed = false;
};
