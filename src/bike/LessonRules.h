#pragma once
// The lesson's rules over numbers: the power band of the seven-light throttle, the lights it
// lights, the hold timers and the smiley that rates a wheelie's pitch.

namespace LessonRules {

// Levels 3 to 5 of the seven-light band are the power band.
inline bool InPowerBand(int level) { return level >= 3 && level <= 5; }
// Levels 6 and 7: too much throttle.
inline bool TooMuchThrottle(int level) { return level >= 6; }

// What the seven lights show at a level: lights below `green` are lit, and until the power
// band is passed lights 4 to 6 stay dark and each one held back lights a red light instead.
struct Lights {
    int green = 0;  // lesson lights 0 .. green-1 lit
    int red = 0;    // red lights 0 .. red-1 lit
};
Lights PowerBandLights(int level, bool passed);

// The lesson's timers pass when the whole seconds of (timer modulo 60) exceed the limit.
bool Passed(float timer, int limit);

// The smiley rating of a wheelie by pitch, in the lesson's order of tests; -1: none applies.
// 0: 20 to 50 (too low), 1: 58 to 95 (good), 3: 65 to 95 (best), 2: 95 to 120 (too steep).
int Smiley(float pitch);

}  // namespace LessonRules
