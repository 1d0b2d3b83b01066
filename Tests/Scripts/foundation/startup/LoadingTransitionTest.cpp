/*
 * Interrupts the loading wipe in mid-run and follows the scale of Scope and the alpha of Final.
 */
#include "Scripts/foundation/startup/LoadingTransition.h"

#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

using LoadingTransitionTest = GameTest;

TEST_F(LoadingTransitionTest, EachCallTakesOverFromWhereTheWipeStands) {
    const SceneObject& wipe = Spawn(R"({"use": "Templates/Startup/LoadingTransition"})");
    const auto scale = [&] { return wipe.Find("Scope")->LocalScale().x; };
    const auto cover = [&] { return wipe.Find("Final")->GetComponent<CanvasGroup>()->Alpha(); };

    LoadingTransition::Show();
    RunSeconds(0.1);
    const float reached = scale();
    EXPECT_TRUE(reached > 1 && reached < 3) << reached;
    EXPECT_EQ(cover(), 0);
    LoadingTransition::Hide();
    RunFrames();
    // One frame after the reversal the scale must still be near the value read before it; a hide
    // that began at a fixed scale would jump.
    EXPECT_NEAR(scale(), reached, 0.1);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(scale(), 5.02f);

    LoadingTransition::Hide();
    LoadingTransition::ShowInstant();
    // A hide that was still running would change the instant values within this second.
    RunSeconds(1);
    EXPECT_EQ(std::pair(scale(), cover()), std::pair(0.02f, 1.f));
}

}  // namespace
}  // namespace Kestrane
