/*
 * Checks how a step's caption turns square brackets into colour tags for display, leaving brackets
 * without a partner as they were typed.
 */
#include <gtest/gtest.h>

#include "Scripts/home/tutorials/TutorialSequenceConfig.h"

namespace Kestrane {
namespace {

TEST(TutorialCaption, BracketedWordsAreColouredWithoutTheirBrackets) {
    // The channels are whole bytes over 255, so they match the hex pairs in the cases: 224 is E0,
    // 254 is FE and 85 is 55.
    const Color lime{224 / 255.0f, 254 / 255.0f, 85 / 255.0f, 1};
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"Tap to open it.", "Tap to open it."},
        {"Open your [Gear].", "Open your <color=#E0FE55>Gear</color>."},
        {"[Level up], then [Equip]!", "<color=#E0FE55>Level up</color>, then <color=#E0FE55>Equip</color>!"},
        {"A [[nested]] pair", "A [<color=#E0FE55>nested</color>] pair"},  // Only the innermost pair.
        {"An [unclosed bracket", "An [unclosed bracket"},
    };
    for (const auto& [caption, shown] : cases) {
        TutorialStepConfig step;
        step.CaptionKey = caption;
        EXPECT_EQ(step.GetFormattedCaption(lime), shown) << caption;
    }
}

}  // namespace
}  // namespace Kestrane
