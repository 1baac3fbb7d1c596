#pragma once
// The rules of the engine sound, apart from the scene so they can be tabled:
//   - the simulated engine speed of the synthesised engine ("OldSound" 0): throttle, clutch,
//     burnout and crash move the rpm toward their targets, a blend of the frame time a frame;
//   - the two-source engine ("OldSound" 1): the idle and high recordings crossfaded and pitched
//     by the rear wheel's speed, or revved on the clutch.
// A blend toward T: rpm + (T - rpm) x the frame time clamped to 0..1.
namespace EngineSoundRules {

// A bike record without a usable top-speed mark (0, negative, not a number) reads as the usual one.
constexpr float kNominalSpeedCap = 160;
float UsableSpeedCap(float speedCap);

// The rear wheel's forward speed as a share of the bike's top speed (speedCap / 10).
float SpeedShare(float rearForwardVelocity, float speedCap);

// The target multiplier while the throttle is held: 6 below a quarter of maxRPM, 4 below a
// half, 2 below three quarters, 1.5 below five sixths, 1 above.
float BandFactor(float rpm, float maxRPM);

struct RpmSettings {
    float maxRPM = 7000;
    float idle = 900;
    float accelerationSpeed = 1000;
    float decelerationSpeed = 1200;
};

struct RpmInput {
    bool throttle = false;
    bool clutch = false;
    bool burnoutSmoke = false;
    bool crashed = false;
    float tempSpeed = 0;  // SpeedShare of the rear wheel
    float dt = 0;
};

// The next frame's rpm; never below 0 (a crashed engine winds down to silence, not below it).
float NextRpm(float rpm, const RpmSettings& s, const RpmInput& in);

// The two-source engine's mix for a frame. pitch is the state kept between frames (0.1 at the
// start): it grows 5 % a frame on a clutch rev, from at least its resting 0.1 so a rev from a
// standstill is heard, and otherwise is the wheel's speed share. Pitches and volumes stay in
// 0..2 and 0..1 whatever the wheel does.
struct TwoSourceMix {
    float pitch = 0.1f;
    float idlePitch = 1, idleVolume = 1, highPitch = 0, highVolume = 0;
};
constexpr float kRestingPitch = 0.1f;
TwoSourceMix NextTwoSource(float pitch, bool clutch, bool throttle, float rearForwardVelocity, float speedCap);

}  // namespace EngineSoundRules
