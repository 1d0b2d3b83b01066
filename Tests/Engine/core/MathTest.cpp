/*
 * Fixes the conventions for rotation and rounding that other code relies on.
 */
#include "Engine/core/Math.h"

#include <gtest/gtest.h>

namespace Kestrane {
namespace {

TEST(Math, SpaceIsLeftHandedAndPositivePitchLooksDown) {
    EXPECT_LT(Angle(Euler(90, 0, 0) * Axis::Forward, Axis::Down), 0.01f);
    EXPECT_LT(Angle(Euler(0, 90, 0) * Axis::Forward, Axis::Right), 0.01f);
    // Angles come back between 0 and 360, so -20 returns as 340.
    EXPECT_LT(glm::distance(ToEuler(Euler(-20, 130, 45)), Vec3(340, 130, 45)), 0.01f);
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.01f);
    // The cosine of so small an angle rounds to 1 in a float, so an arc cosine alone would report
    // 0.
    EXPECT_NEAR(Angle(Euler(0, 0.02f, 0), Quat{}), 0.02f, 1e-4f);
}

TEST(Math, RoundsHalfToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    // Converting an out-of-range float directly would be undefined, so it is clamped; NaN becomes
    // 0.
    EXPECT_EQ(RoundToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(CeilToInt(std::nanf("")), 0);
}

}  // namespace
}  // namespace Kestrane
