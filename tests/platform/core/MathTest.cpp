/*
 * Pins down the angle conventions in degrees: Euler angles read back within 0 to 360, and turns
 * about Z carry X towards Y.
 */
#include <gtest/gtest.h>

#include "core/Math.h"

using namespace engine;

TEST(MathTest, EulerRoundTripInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 30}, {0, 0, 30}},     {{0, 0, -30}, {0, 0, 330}}, {{0, 0, 190}, {0, 0, 190}},
        {{10, 20, 30}, {10, 20, 30}}, {{0, 90, 0}, {0, 90, 0}},   {{-10, 0, 0}, {350, 0, 0}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3) << ToString(c.in);
        EXPECT_NEAR(e.y, c.out.y, 1e-3) << ToString(c.in);
        EXPECT_NEAR(e.z, c.out.z, 1e-3) << ToString(c.in);
    }
}

TEST(MathTest, RotationAboutZRaisesX) {
    Vector3 v = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, 1, 1e-5);
}

TEST(MathTest, AngleHelpers) {
    EXPECT_FLOAT_EQ(Mathf::WrapAngle(-90), 270);
    EXPECT_FLOAT_EQ(Mathf::WrapAngle(720), 0);
    // The short way round, with a sign: 350 to 10 crosses zero for +20, and the reverse gives -20.
    // Plain subtraction would give -340 and 340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
}
