/*
 * Parses curves and gradients from the JSON forms that authors may write and samples them at
 * chosen times, with spot checks of the easing functions they build on.
 */
#include "Engine/core/Curve.h"

#include <gtest/gtest.h>

#include "Engine/core/Ease.h"
#include "Engine/core/Gradient.h"

namespace Kestrane {
namespace {

template <class T>
T Parse(const char* text) {
    return FromJson<T>(Json::Parse(text), JsonForm::Authored);
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring samples a thousandth apart may differ by at most 0.05, which catches a
            // gap between the pieces of an ease.
            ASSERT_NEAR(Evaluate(ease, float(step) / 1000), Evaluate(ease, float(step + 1) / 1000), 0.05f) << EnumName(ease);
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    // `OutBack` overshoots its end value before it settles.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
}

TEST(Curve, ReadsEveryForm) {
    // Plain keys ease with flat ends: a quarter of the way up, 3 * 0.25² - 2 * 0.25³ = 0.15625.
    // Keys may come unsorted, times outside them take the nearest key's value, and a third number
    // is the slope. No keys give 0.
    const struct {
        const char* json;
        float time, expected;
    } cases[] = {
        {"0.5", 7, 0.5f},
        {"[]", 1, 0},
        {"[[0, 0], [0.5, 1], [1, 0]]", 0.125f, 0.15625f},
        {"[[1, 3], [0, 2]]", -1, 2},
        {"[[1, 3], [0, 2]]", 9, 3},
        {"[[0, 0, 1], [2, 2, 1]]", 0.5f, 0.5f},
        {R"({"linear": [[0, 0], [1, 4], [3, 0]]})", 1.5f, 3},
        {R"({"smooth": [[0, 0], [1, 1], [2, 1]]})", 1.5f, 1},
        {R"("OutQuad")", 0.5f, 0.75f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Parse<Curve>(c.json).Evaluate(c.time), c.expected, 1e-5f) << c.json;
    EXPECT_THROW(Parse<Curve>("[[0]]"), JsonError);
}

TEST(Gradient, BlendsEvenAndTimedKeys) {
    EXPECT_EQ(Parse<Gradient>(R"("#000000")").Evaluate(0.3f), Color::Black);
    // Untimed colours are spread evenly at 0, 0.5 and 1, so 0.75 is halfway from green to blue.
    EXPECT_EQ(Parse<Gradient>(R"(["#FF0000", "#00FF00", "#0000FF"])").Evaluate(0.75f), (Color{0, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Parse<Gradient>(R"([[0.5, "#FFFFFF"], [1, "#FFFFFF00"]])").Evaluate(0.75f), Color::White.WithAlpha(0.5f));
}

}  // namespace
}  // namespace Kestrane
