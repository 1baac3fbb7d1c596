#pragma once
// The lesson's rules over numbers: the power band of the seven-light throttle, the lights it
// lights and the hold timers.

namespace LessonRules {

// Levels 6 and 7 of the seven-light band: too much throttle (3 to 5 are the power band).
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

}  // namespace LessonRules
