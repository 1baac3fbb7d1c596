#include "bike/LessonRules.h"

#include <algorithm>
#include <cmath>

#include "bike/RideBalance.h"

namespace LessonRules {

Lights PowerBandLights(int level, bool passed) {
    level = std::clamp(level, 0, 7);
    Lights out;
    out.green = passed ? level : std::min(level, 4);
    out.red = passed ? 0 : std::max(level - 4, 0);
    return out;
}

bool Passed(float timer, int limit) { return static_cast<int>(std::fmod(timer, 60.0f)) > limit; }

int Smiley(float p) {
    using RideBalance::Between;
    // The later bands win where they overlap, as the lesson tests them in this order.
    int s = -1;
    if (Between(p, 58, 95)) s = 1;
    if (Between(p, 20, 50)) s = 0;
    if (Between(p, 65, 95)) s = 3;
    if (Between(p, 95, 120)) s = 2;
    return s;
}

}  // namespace LessonRules
