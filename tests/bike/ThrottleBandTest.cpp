// The power band: ramp, rows, clutch and release, for both light counts.
#include <gtest/gtest.h>

#include "bike/ThrottleBand.h"

namespace {

// Feeds hand-made states and inputs to the two step functions and checks the returned light count
// together with the state they update in place. Held builds the common input, throttle on at a
// given speed, and leaves the other fields at their defaults, including a time step of 0.02 s. The
// table tests set that step to zero to look at a single row, while the ramp, clutch and release
// tests let the value move from call to call.
ThrottleInput Held(float s, bool frontBrake = false) {
    ThrottleInput in;
    in.throttle = true;
    in.speed = s;
    in.frontBrake = frontBrake;
    return in;
}

TEST(ThrottleBandTest, FiveLightRowsByThrottleValue) {
    struct Case {
        float fraction;  // of s
        bool frontBrake;
        float drive;     // of s
        int lights;
    };
    // A row includes its upper edge: 0.9 still gives 4 lights, and only a value above it gives 5.
    // In the top row the front brake changes the drive: at 152 of 160 it is 72 without the brake
    // and the full 160 with it.
    const Case cases[] = {
        {0.95f, false, 0.45f, 5}, {0.95f, true, 1.0f, 5}, {0.9f, false, 1.0f, 4}, {0.6f, false, 1.0f, 4},
        {0.45f, false, 0.45f, 3}, {0.3f, false, 0.45f, 3}, {0.2f, false, 0.2f, 2}, {0.1f, false, 0.2f, 2},
        {0.05f, false, 0.05f, 1}, {0.01f, false, 0.05f, 1},
    };
    for (const auto& c : cases) {
        const float s = 160;
        ThrottleState st;
        // Already at the value: a ramp step toward s from just under it keeps the row when the
        // step would overshoot, so test the table through a zero-length step.
        st.throttleVal = c.fraction * s;
        ThrottleInput in = Held(s, c.frontBrake);
        in.dt = 0;
        int lights = ThrottleBand::StepFiveLight(st, in);
        EXPECT_EQ(lights, c.lights) << c.fraction;
        EXPECT_FLOAT_EQ(st.throttleOut, c.drive * s) << c.fraction;
    }
}

TEST(ThrottleBandTest, RampReachesTheTopRowAfterOnePointEightSeconds) {
    ThrottleState st;
    ThrottleInput in = Held(160);
    int steps = 0;
    while (ThrottleBand::StepFiveLight(st, in) < 5) ++steps;
    // The loop counts only the steps that stayed below 5 lights, so one is added for the step that
    // got there. The tolerance is just over one time step.
    EXPECT_NEAR((steps + 1) * in.dt, 1.82f, 0.021f);
    EXPECT_FLOAT_EQ(st.throttleOut, 72.0f);
    // Twenty more steps are more than the remaining climb from about 144 to 160 needs, so the
    // value must be held at the limit.
    for (int i = 0; i < 20; ++i) ThrottleBand::StepFiveLight(st, in);
    EXPECT_FLOAT_EQ(st.throttleVal, 160.0f) << "stops exactly at s";
}

TEST(ThrottleBandTest, FiveLightClutchAndRelease) {
    ThrottleState st{160, 72, false};
    ThrottleInput in = Held(160);
    in.clutch = true;
    // The clutch answers -1, which is no light count, while a released throttle answers 0. Each
    // clutch step halves the drive: 72, 36, 18.
    EXPECT_EQ(ThrottleBand::StepFiveLight(st, in), -1);
    EXPECT_FLOAT_EQ(st.throttleVal, 8.0f);
    EXPECT_FLOAT_EQ(st.throttleOut, 36.0f);
    EXPECT_TRUE(st.overspeed);
    ThrottleBand::StepFiveLight(st, in);
    EXPECT_FLOAT_EQ(st.throttleVal, 0.0f);
    EXPECT_FLOAT_EQ(st.throttleOut, 18.0f);

    ThrottleInput released;
    released.speed = 160;
    EXPECT_EQ(ThrottleBand::StepFiveLight(st, released), 0);
    // Release cuts the drive to exactly zero at once instead of halving 18 to 9.
    EXPECT_EQ(st.throttleOut, 0.0f);

    ThrottleState braking{100, 50, false};
    ThrottleInput brake = Held(160);
    // The rear brake wins over a held throttle: the value drops from 100 to 0 in one step.
    brake.rearBrake = true;
    EXPECT_EQ(ThrottleBand::StepFiveLight(braking, brake), 0);
    EXPECT_EQ(braking.throttleVal, 0.0f);
}

TEST(ThrottleBandTest, SevenLightRowsAndDecay) {
    const float s = 100;
    struct Case {
        float v;
        float drive;
        int lights;
        bool over;
    };
    // With s at 100 the values read as percentages. The overspeed flag is expected at both ends,
    // from 70 up and from 8 down, but not between 20 and 50.
    const Case cases[] = {{95, 60, 7, true}, {70, 100, 6, true}, {50, 60, 5, false}, {30, 40, 4, false},
                          {20, 25, 3, false}, {8, 10, 2, true},  {3, 5, 1, true},     {0, 0, 0, true}};
    for (const auto& c : cases) {
        ThrottleState st{c.v, 0, false};
        ThrottleInput in = Held(s);
        in.dt = 0;
        EXPECT_EQ(ThrottleBand::StepSevenLight(st, in), c.lights) << c.v;
        EXPECT_FLOAT_EQ(st.throttleOut, c.drive) << c.v;
        EXPECT_EQ(st.overspeed, c.over) << c.v;
    }
    // Released: the value decays at s/2 per second and the drive is cut, lights follow the value.
    ThrottleState st{50, 60, false};
    ThrottleInput off;
    off.speed = s;
    EXPECT_EQ(ThrottleBand::StepSevenLight(st, off), 5);
    // One step of 0.02 s at 50 per second takes off 1, so 50 becomes 49, still in the five-light
    // row.
    EXPECT_FLOAT_EQ(st.throttleVal, 49.0f);
    EXPECT_EQ(st.throttleOut, 0.0f);
    // A value already below zero must give no lights, not a negative count.
    st.throttleVal = -0.5f;
    EXPECT_EQ(ThrottleBand::StepSevenLight(st, off), 0);
    EXPECT_TRUE(st.overspeed);
}

}  // namespace
