#include "Engine/ui/RectTransform.h"
#include "Scripts/home/widgets/HomeWidgets.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct HomeWidgetsTest : GameTest {
    SceneObject& canvas = Spawn(R"({"Canvas": {}})");
};

TEST_F(HomeWidgetsTest, AProgressBarFillsWholeTilesAndShowsAnyStart) {
    auto& bar = Spawn<SegmentedProgressBar>(R"({
        "RectTransform": {"size": [105, 20]}, "SegmentedProgressBar": {"trackRect": ".", "fillRect": "Fill", "tileWidth": 10},
        "children": [{"name": "Fill", "RectTransform": {"size": [0, 20], "anchor": "Left", "pivot": [0, 0.5]}}]})",
                                            &canvas);
    RectTransform& fill = RectTransform::Of(bar.Object().Child(0));
    const std::pair<float, float> cases[] = {{0, 0}, {0.001f, 10}, {0.19f, 10}, {0.2f, 20}, {0.99f, 90}, {1, 100}, {3, 100}, {-1, 0}};
    for (const auto& [progress, width] : cases) {
        bar.SetProgress(progress);
        EXPECT_FLOAT_EQ(fill.Width(), width) << progress;
    }

    bar.SetProgress(0.5f);
    RectTransform::Of(bar.Object()).SetWidth(205);  // Twenty tiles now.
    RunFrames();
    EXPECT_FLOAT_EQ(fill.Width(), 100);
    RectTransform::Of(bar.Object()).SetWidth(8);  // Narrower than a tile.
    RunFrames();
    EXPECT_FLOAT_EQ(fill.Width(), 0);
}

TEST_F(HomeWidgetsTest, ASlidingPanelMovesOnceAndTurnsBackFromWhereItIs) {
    auto& panel = Spawn<TweenTranslate>(
        R"({"RectTransform": {"size": 100}, "TweenTranslate": {"_duration": 1, "_ease": "Linear", "_targetPosition": [0, 400]}})", &canvas);
    RectTransform& rect = RectTransform::Of(panel.Object());
    panel.SetActive(true);
    RunSeconds(0.5);
    panel.SetActive(true);  // Already on its way: nothing starts again.
    RunSeconds(0.25);
    EXPECT_NEAR(rect.AnchoredPosition().y, 300, 10);

    panel.Toggle();
    RunSeconds(0.1);
    EXPECT_LT(rect.AnchoredPosition().y, 300);
    EXPECT_GT(rect.AnchoredPosition().y, 200);
    RunSeconds(1);
    EXPECT_EQ(rect.AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace Kestrane
