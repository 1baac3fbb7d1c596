/*
 * Plain arithmetic for the lesson's lights and timers, with no state kept between calls.
 */
#include "bike/LessonRules.h"

#include <algorithm>
#include <cmath>


namespace LessonRules {

Lights PowerBandLights(int level, bool passed) {
    level = std::clamp(level, 0, 7);
    Lights out;
    // Level 6 gives green 4 and red 2 before the band is passed, green 6 and red 0 after.
    out.green = passed ? level : std::min(level, 4);
    out.red = passed ? 0 : std::max(level - 4, 0);
    return out;
}

// A timer of 75.9 gives 15, which does not exceed a limit of 15; 76.0 gives 16 and passes.
bool Passed(float timer, int limit) { return static_cast<int>(std::fmod(timer, 60.0f)) > limit; }

}  // namespace LessonRules
