/*
 * Checks the spring and second-order motion code by its numbers alone, without an engine fixture.
 * The tests compare step sizes, look for overshoot and rest, and feed in extreme frame times.
 * Tolerances are used where floats accumulate error.
 */
#include <gtest/gtest.h>

#include "Scripts/foundation/motion/SecondOrderDynamics.h"
#include "Scripts/foundation/motion/Spring.h"

namespace Kestrane {
namespace {

TEST(Spring, OneLongStepLandsWhereManyShortOnesDo) {
    for (const float damping : {-1.0f, 0.35f, 1.0f, 2.5f}) {
        float once = 0, onceSpeed = 2, often = 0, oftenSpeed = 2;
        Spring::Calc(once, onceSpeed, 1.0f, 0.3f, 15, damping);
        // Thirty steps of 0.01 cover the same 0.3 seconds as the single step above, so a result
        // that depended on frame rate would show here.
        for (int i = 0; i < 30; ++i) Spring::Calc(often, oftenSpeed, 1.0f, 0.01f, 15, damping);
        EXPECT_NEAR(once, often, 1e-4f) << damping;
        EXPECT_NEAR(onceSpeed, oftenSpeed, 1e-3f) << damping;
    }
}

TEST(Spring, OvershootsAndSettles) {
    SpringFloatHandler spring;
    spring.Init(1, 0);
    // Released at 1 with its rest at 0, the spring has swung more than a quarter past the target
    // after 0.2 seconds.
    EXPECT_LT(spring.Update(0.2f), -0.25f);
    EXPECT_FALSE(spring.IsCalm());
    EXPECT_NEAR(spring.Update(5), 0, 1e-5f);
    EXPECT_TRUE(spring.IsCalm());

    SpringQuaternionHandler turn;
    turn.Init(Quat{}, Euler(0, 90, 0));
    EXPECT_LT(Angle(turn.Update(5), Euler(0, 90, 0)), 0.01f);
    EXPECT_TRUE(turn.IsCalm());
}

TEST(SecondOrderDynamics, TheDefaultPresetOvershootsBy15Percent) {
    const std::vector<Curve::Key> keys = DynamicPreset().PlotCurve().Keys();
    ASSERT_EQ(keys.size(), 50u);
    EXPECT_EQ(keys.front().value, 0);
    const auto peak = std::ranges::max_element(keys, {}, &Curve::Key::value);
    // Adding one counts keys from 1, so the peak is the 29th of 50.
    EXPECT_EQ(peak - keys.begin() + 1, 29);
    EXPECT_NEAR(peak->value, 1.15f, 0.01f);
    EXPECT_NEAR(keys.back().value, 0.99f, 0.01f);
}

TEST(SecondOrderDynamics, StaysStableForAnyDampingAndFrameTime) {
    for (const float damping : {0.5f, 4.0f / 3, 5.0f}) {
        Vector3SecondOrderDynamics dynamics(2, damping, 1, Vec3{0});
        // A frame time of zero must leave the value where it started.
        EXPECT_EQ(dynamics.Update(0, Vec3{1}), Vec3{0});
        // One enormous step must land near the target instead of growing without bound.
        EXPECT_NEAR(dynamics.Update(1e9f, Vec3{1}).x, 1, 0.05f) << damping;
    }
}

}  // namespace
}  // namespace Kestrane
