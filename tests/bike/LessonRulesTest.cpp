// The lesson's rules over numbers: the power band's lights and the hold timers.
#include <gtest/gtest.h>

#include "bike/LessonRules.h"

namespace {

// The first four lights are green outright: level 5 gives 4 green and 1 red until passed. Passing
// turns the held ones green, and level 9 still lights 7.
TEST(LessonRulesTest, PowerBandHoldsTheTopThreeLightsBackAsRedUntilPassed) {
    struct Case {
        int level;
        bool passed;
        int green, red;
    } cases[] = {
        {0, false, 0, 0}, {3, false, 3, 0}, {4, false, 4, 0}, {5, false, 4, 1},
        {7, false, 4, 3}, {5, true, 5, 0},  {7, true, 7, 0},  {9, true, 7, 0},
    };
    for (const Case& c : cases) {
        const auto lit = LessonRules::PowerBandLights(c.level, c.passed);
        EXPECT_EQ(lit.green, c.green) << "level " << c.level << (c.passed ? " passed" : "");
        EXPECT_EQ(lit.red, c.red) << "level " << c.level << (c.passed ? " passed" : "");
    }
}

// The fraction is dropped before a strict comparison: 2.99 counts as 2, which is not over 2, while
// 3.0 counts as 3 and passes.
TEST(LessonRulesTest, TimersPassOnTheWholeSecondsBeyondTheLimit) {
    struct Case {
        float timer;
        int limit;
        bool passed;
    } cases[] = {{2.99f, 2, false}, {3.0f, 2, true}, {3.99f, 3, false}, {4.0f, 3, true}, {62.5f, 2, false}};
    for (const Case& c : cases) EXPECT_EQ(LessonRules::Passed(c.timer, c.limit), c.passed) << c.timer << " over " << c.limit;
}

}  // namespace
