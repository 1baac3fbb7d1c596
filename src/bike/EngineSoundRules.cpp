/*
 * Computes the next engine speed and the next two-source mix without keeping any state, so the
 * caller must store the returned rpm or pitch and pass it back in the next frame.
 */
#include "bike/EngineSoundRules.h"

#include <algorithm>
#include <cmath>

namespace EngineSoundRules {

namespace {
// The clamp makes a frame longer than a second land on the target instead of overshooting it.
float Blend(float rpm, float target, float dt) { return rpm + (target - rpm) * std::clamp(dt, 0.0f, 1.0f); }
}  // namespace

float UsableSpeedCap(float speedCap) { return std::isfinite(speedCap) && speedCap > 0 ? speedCap : kNominalSpeedCap; }

float SpeedShare(float rearForwardVelocity, float speedCap) {
    if (!std::isfinite(rearForwardVelocity)) return 0;
    // With a cap of 160 the full share is reached at 16, so 8 gives 0.5; rolling backwards gives a
    // negative share.
    return rearForwardVelocity / (UsableSpeedCap(speedCap) / 10);
}

float BandFactor(float rpm, float maxRPM) {
    // The comparisons are strict and run upward, so with a maximum of 7000 an rpm of exactly 1750
    // already gets 4.
    if (rpm < maxRPM / 4) return 6;
    if (rpm < maxRPM / 2) return 4;
    if (rpm < maxRPM * 3 / 4) return 2;
    if (rpm < maxRPM * 5 / 6) return 1.5f;
    return 1;
}

float NextRpm(float rpm, const RpmSettings& s, const RpmInput& in) {
    if (!std::isfinite(rpm)) rpm = s.idle;
    if (in.throttle) {
        // A share above 1 jumps straight to the maximum. In the last branch, 3000 rpm of 7000 at
        // share 0.5 has factor 4 and target 14000, so a frame of 0.02 s gives 3220.
        if (in.tempSpeed > 1) rpm = s.maxRPM;
        else if ((in.clutch || in.burnoutSmoke) && rpm < s.maxRPM) rpm = Blend(rpm, rpm + s.accelerationSpeed * 10, in.dt);
        else if (in.clutch) rpm = s.maxRPM;
        else rpm = Blend(rpm, s.maxRPM * in.tempSpeed * BandFactor(rpm, s.maxRPM), in.dt);
    } else if (rpm > s.idle) {
        rpm = Blend(rpm, rpm - s.decelerationSpeed, in.dt);
    }
    // Applied after the throttle step, so a crash pulls the rpm down even while the throttle is
    // held.
    if (in.crashed) rpm = Blend(rpm, rpm - s.decelerationSpeed * 10, in.dt);
    return std::max(rpm, 0.0f);
}

TwoSourceMix NextTwoSource(float pitch, bool clutch, bool throttle, float rearForwardVelocity, float speedCap) {
    TwoSourceMix m;
    if (clutch && throttle) {
        m.pitch = std::min(std::max(pitch, kRestingPitch) * 1.05f, 1.0f);
    } else {
        // The sign is dropped, so rolling backwards sounds like rolling forwards. A share of 0.25
        // gives the idle source pitch 1.25 and volume 0.75, and the high source 0.25 for both.
        const float share = std::fabs(SpeedShare(rearForwardVelocity, speedCap));
        m.pitch = std::min(share, 1.0f);
    }
    m.idlePitch = m.pitch + 1;
    m.idleVolume = 1 - m.pitch;
    m.highPitch = m.pitch;
    m.highVolume = m.pitch;
    return m;
}

}  // namespace EngineSoundRules
