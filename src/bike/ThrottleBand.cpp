/*
 * Turns the rider's controls into a ramped throttle value, a drive and a number of lights. A step
 * function handles release, clutch and rear brake first, then ramps the value and looks its band
 * up in a table. All state lives in the caller's ThrottleState, which has to be kept from step to
 * step.
 */
#include "bike/ThrottleBand.h"

#include "core/Math.h"

void ThrottleBand::Ramp(ThrottleState& st, const ThrottleInput& in) {
    // With s = 100 and dt = 0.02 the value moves by 1 a step, so 0 to 100 takes 100 steps.
    st.throttleVal = engine::Mathf::MoveTowards(st.throttleVal, in.speed, in.speed * 0.5f * in.dt);
}

int ThrottleBand::FiveLightTable(ThrottleState& st, float v, const ThrottleInput& in) {
    const float s = in.speed;
    // Tested from the top down, so the first match is the highest band. With s = 100, a value of
    // 50 lights four and drives at 100, while 95 lights five and drives at 45 unless the front
    // brake is held.
    if (v > 0.9f * s) {
        st.throttleOut = in.frontBrake ? s : 0.45f * s;
        return 5;
    }
    if (v > 0.45f * s) {
        st.throttleOut = s;
        return 4;
    }
    if (v > 0.2f * s) {
        st.throttleOut = 0.45f * s;
        return 3;
    }
    if (v > 0.05f * s) {
        st.throttleOut = 0.2f * s;
        return 2;
    }
    if (v > 0) {
        st.throttleOut = 0.05f * s;
        return 1;
    }
    st.throttleOut = 0;
    return 0;
}

int ThrottleBand::StepFiveLight(ThrottleState& st, const ThrottleInput& in) {
    if (!in.throttle && !in.clutch) {
        st.throttleVal = 0;
        st.throttleOut = 0;
        return 0;
    }
    // The clutch wins over the rear brake and the throttle. The value collapses at once: 60
    // becomes 3, and 15 becomes 0.75 and so 0.
    if (in.clutch) {
        st.throttleVal *= 0.05f;
        if (st.throttleVal < 1) st.throttleVal = 0;
        st.throttleOut *= 0.5f;
        st.overspeed = true;
        return -1;
    }
    if (in.rearBrake) {
        st.throttleVal = 0;
        return FiveLightTable(st, 0, in);
    }
    Ramp(st, in);
    return FiveLightTable(st, st.throttleVal, in);
}

int ThrottleBand::SevenLightTable(ThrottleState& st, float v, const ThrottleInput& in, bool applyDrive) {
    const float s = in.speed;
    float out;
    int lights;
    bool over;
    if (v > 0.9f * s) { out = in.frontBrake ? s : 0.6f * s; lights = 7; over = true; }
    else if (v > 0.6f * s) { out = s; lights = 6; over = true; }
    else if (v > 0.4f * s) { out = 0.6f * s; lights = 5; over = false; }
    else if (v > 0.25f * s) { out = 0.4f * s; lights = 4; over = false; }
    else if (v > 0.1f * s) { out = 0.25f * s; lights = 3; over = false; }
    else if (v > 0.05f * s) { out = 0.1f * s; lights = 2; over = true; }
    else if (v > 0) { out = 0.05f * s; lights = 1; over = true; }
    else { out = 0; lights = 0; over = true; }
    if (applyDrive) st.throttleOut = out;
    if (over) st.overspeed = true;  // never cleared here
    return lights;
}

int ThrottleBand::StepSevenLight(ThrottleState& st, const ThrottleInput& in) {
    if (in.throttle || in.clutch) {
        if (in.clutch) {
            st.throttleVal *= 0.05f;
            if (st.throttleVal < 1) st.throttleVal = 0;
            st.throttleOut *= 0.5f;
            st.overspeed = true;
            return 1;
        }
        if (in.rearBrake) {
            st.throttleVal = 0;
            return SevenLightTable(st, 0, in, true);
        }
        Ramp(st, in);
        return SevenLightTable(st, st.throttleVal, in, true);
    }
    st.throttleOut = 0;
    // Without throttle the value runs down at the ramp's rate instead of dropping to 0 as in the
    // five-light band. The test precedes the subtraction, so it can end one step below zero, where
    // the table lights nothing.
    if (st.throttleVal >= 0) {
        st.throttleVal -= in.speed * 0.5f * in.dt;
        return SevenLightTable(st, st.throttleVal, in, false);
    }
    st.overspeed = true;
    return 0;
}
