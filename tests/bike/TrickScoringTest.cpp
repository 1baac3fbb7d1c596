// Trick points by distance, the halving every 100 units and the bank with its multiplier.
#include <gtest/gtest.h>

#include <cmath>

#include "bike/TrickScoring.h"

namespace {

// Rides from x0 to x1 in steps of 0.2 units (10 units per second at 50 steps per second).
void Ride(TrickScoring& s, int trick, float x0, float x1) {
    // Rounding keeps a quotient that lands just under a whole number from losing a step. From 100
    // to 110 it gives 50, and the inclusive loop then makes 51 calls, both ends included.
    int steps = static_cast<int>(std::lround((x1 - x0) / 0.2f));
    // The position is computed from the index, so rounding errors do not add up over a long ride.
    for (int i = 0; i <= steps; ++i) s.Step(trick, 10, x0 + 0.2f * static_cast<float>(i), false);
}

TEST(TrickScoringTest, RateHalvesEveryHundredUnits) {
    TrickScoring s;
    // A result of -1 means nothing was banked in this step. The segment starts one unit behind the
    // whole part of the position: 300.4 gives 299.
    EXPECT_EQ(s.Step(8, 10, 300.4f, false), -1);
    EXPECT_EQ(s.tempStartPoint, 299);
    EXPECT_EQ(s.trickStratPoint, 299);
    EXPECT_FLOAT_EQ(s.incScore, 25);
    Ride(s, 8, 300.6f, 398.9f);
    // 398 - 299 = 99 whole units at rate 25; one more unit triggers the halving.
    EXPECT_FLOAT_EQ(s.tempScore, 25 * 99);
    s.Step(8, 10, 399.1f, false);
    EXPECT_FLOAT_EQ(s.incScore, 12.5f);
    EXPECT_EQ(s.tempStartPoint, 398);
    EXPECT_FLOAT_EQ(s.distScore, 25 * 99) << "the points so far are kept";
    // The second segment starts at 398, so reaching 498 completes its 100 units and the rate drops
    // from 12.5 to 6.25.
    Ride(s, 8, 399.3f, 498.1f);
    EXPECT_FLOAT_EQ(s.incScore, 6.25f);
    EXPECT_EQ(s.tempStartPoint, 497);
    EXPECT_EQ(s.trickStratPoint, 299) << "the trick's own start is not moved";
}

TEST(TrickScoringTest, ABankMultipliesByTheCombo) {
    TrickScoring s;
    Ride(s, 2, 100.0f, 110.0f);  // rate 5 from 99 to 110
    Ride(s, 4, 110.2f, 120.0f);  // rate 12 from 109
    // Read before the bank, because Step(-1) clears tempScore. The chain is 11 units at 5 plus 11
    // units at 12, so 187, and a combo of 2 pays 374.
    float chain = s.tempScore;
    EXPECT_FLOAT_EQ(chain, 55 + 12 * 11);
    s.temphighCombo = 2;
    EXPECT_EQ(s.Step(-1, 10, 121.0f, false), static_cast<int>(chain * 2));
    EXPECT_EQ(s.temphighCombo, 0);
    EXPECT_EQ(s.tempScore, 0);

    s.temphighCombo = 14;
    Ride(s, 3, 200.0f, 210.0f);
    EXPECT_EQ(s.Step(-1, 10, 211.0f, false), static_cast<int>(33 * 11)) << "multiplier capped at 11";
}

TEST(TrickScoringTest, SlowingDownBanksAndEarnsNothingUntilTheTrickChanges) {
    TrickScoring s;
    Ride(s, 6, 50.0f, 60.0f);
    // A speed of 1.5 banks although the trick is unchanged. The unit reached in this step is not
    // counted: 60 - 49 = 11 units, so 330.
    EXPECT_EQ(s.Step(6, 1.5f, 61.0f, false), 330) << "30 per unit over 11 units";
    s.Step(6, 10, 70.0f, false);
    EXPECT_FLOAT_EQ(s.tempScore, 0) << "same trick, no new segment, no rate";
    // A new trick opens a segment with its own rate, and since the start lies one unit behind, a
    // single step already earns points.
    s.Step(7, 10, 80.0f, false);
    EXPECT_GT(s.tempScore, 0);
}

TEST(TrickScoringTest, SegmentsStartingNearOneNeverHalve) {
    TrickScoring s;
    s.Step(1, 10, 1.5f, false);
    EXPECT_EQ(s.tempStartPoint, 0);
    s.Step(1, 10, 100.2f, false);
    // Distances of 100 and 200 from a start of 0 both leave the rate at 4, unlike the segment from
    // 299 in the first test.
    s.Step(1, 10, 200.2f, false);
    EXPECT_FLOAT_EQ(s.incScore, 4);
}

TEST(TrickScoringTest, TricksTwentyAndTwentyTwoEarnPerStep) {
    TrickScoring s;
    s.Step(20, 10, 10.0f, false);
    // All three positions lie within one unit, so counting by distance would give 3 points in
    // total instead of 9.
    s.Step(20, 10, 10.2f, false);
    s.Step(20, 10, 10.4f, false);
    EXPECT_FLOAT_EQ(s.tempScore, 3 * 3) << "a segment restarts every step: 3 per step";
}

}  // namespace
