#pragma once
// The engine as a power band: holding the throttle ramps a throttle value up to the bike's speed
// rating in two seconds; the value falls into bands that light throttle lights and yield the
// drive that spins the rear wheel. The top band gives less drive unless the front brake is held.

struct ThrottleState {
    float throttleVal = 0;  // ramped throttle value
    float throttleOut = 0;  // drive of the last step
    bool overspeed = false;
};

struct ThrottleInput {
    bool throttle = false;
    bool clutch = false;
    bool rearBrake = false;
    bool frontBrake = false;  // the front brake or the "Jump" button
    float speed = 0;          // the bike's speed rating s
    float dt = 0.02f;
};

class ThrottleBand {
public:
    // Moves throttleVal toward s by at most s/2 per second.
    static void Ramp(ThrottleState& st, const ThrottleInput& in);
    // The band of every ordinary ride: five lights. Returns the lights lit, or -1 when the lights
    // keep what they show (clutch held).
    static int StepFiveLight(ThrottleState& st, const ThrottleInput& in);
    // The band of the wheelie training: seven lights. Returns the lights lit.
    static int StepSevenLight(ThrottleState& st, const ThrottleInput& in);

private:
    static int FiveLightTable(ThrottleState& st, float v, const ThrottleInput& in);
    // applyDrive false: only the lights and the overspeed marks of the row apply.
    static int SevenLightTable(ThrottleState& st, float v, const ThrottleInput& in, bool applyDrive);
};
