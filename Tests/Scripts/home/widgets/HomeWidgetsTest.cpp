/*
 * Small home screen widgets are spawned from inline scene text and judged by what reaches the
 * scene: widths, positions, rotations, active objects and shown text. Frames or seconds are run in
 * between where a widget needs time to react, and half-way values are checked as well as final
 * ones.
 */
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Scripts/home/widgets/HomeWidgets.h"
#include "Scripts/match/rating/PrefsInt.h"
#include "Scripts/progression/currencies/BalanceLabels.h"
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
    // A track of 105 holds ten whole tiles of 10, so full is 100, not 105. Progress is rounded
    // down to tiles, 0.19 giving 1.9 and so one, but the smallest progress above zero still shows
    // one tile. Values outside 0 to 1 are clamped.
    const std::pair<float, float> cases[] = {{0, 0}, {0.001f, 10}, {0.19f, 10}, {0.2f, 20}, {0.99f, 90}, {1, 100}, {3, 100}, {-1, 0}};
    for (const auto& [progress, width] : cases) {
        bar.SetProgress(progress);
        EXPECT_FLOAT_EQ(fill.Width(), width) << progress;
    }

    bar.SetProgress(0.5f);
    // Progress is not set again, so the bar must notice the new width itself: half of 20 tiles is
    // 10, or 100 wide.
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
    // After 0.75 s of a linear one-second slide to 400 the panel is at 300. Had the second call
    // started a new slide, from 0 or from the 200 already reached, it would be at about 100 or
    // 250.
    EXPECT_NEAR(rect.AnchoredPosition().y, 300, 10);

    panel.Toggle();
    RunSeconds(0.1);
    // A tenth of a second after turning it is a little below 300: it heads back from where it was,
    // without jumping to 400 first.
    EXPECT_LT(rect.AnchoredPosition().y, 300);
    EXPECT_GT(rect.AnchoredPosition().y, 200);
    RunSeconds(1);
    EXPECT_EQ(rect.AnchoredPosition().y, 0);
}

TEST_F(HomeWidgetsTest, TurnedTargetsKeepTheirFirstOrientationAndAnImagePairShowsOneAtATime) {
    SceneObject& spinner = Spawn(R"({"rotation": [0, 0, 30], "children": [
        {"name": "Label", "UIRotationFixer": {"_targets": ["Label", "Badge"]}}, {"name": "Badge", "rotation": [0, 0, 10]}]})");
    const Quat upright = spinner.Child(0).Rotation();
    spinner.SetRotation(Euler(0, 0, 120));
    RunFrames();
    EXPECT_LT(Angle(spinner.Child(0).Rotation(), upright), 0.01f);
    // Label started at 30 degrees and Badge at 40, but both must end at 30, since the first
    // target's rotation serves for both.
    EXPECT_LT(Angle(spinner.Child(1).Rotation(), upright), 0.01f);

    auto& pair = Spawn<ImageToggle>(R"({"ImageToggle": {"_objects": ["On", "Off"]}, "children": [{"name": "On"}, {"name": "Off"}]})");
    const SceneObject &on = pair.Object().Child(0), &off = pair.Object().Child(1);
    pair.SetActive(true);
    EXPECT_TRUE(on.IsActiveSelf() && !off.IsActiveSelf());
    pair.Toggle();
    EXPECT_TRUE(!on.IsActiveSelf() && off.IsActiveSelf());
}

TEST_F(HomeWidgetsTest, ATrophyLabelShowsItsFirstValueAtOnceAndCountsUpWhatChangedWhileHidden) {
    PrefsInt& trophies = *Asset<PrefsInt>::Load("Config/Economy/Trophies");
    trophies.SetValue(100);
    auto& label = Spawn<PrefsIntLabel>(R"({
        "PrefsIntLabel": {"text": "Value", "icon": "Icon", "_prefsInt": "Config/Economy/Trophies"},
        "children": [{"name": "Value", "Text": {}}, {"name": "Icon", "RectTransform": {}}]})",
                                       &canvas);
    const Text& text = *label.Object().Child(0).GetComponent<Text>();
    const SceneObject& icon = label.Object().Child(1);
    RunFrames();
    EXPECT_EQ(text.GetText(), "100");
    EXPECT_EQ(icon.LocalScale(), Vec3(1));

    label.Object().SetActive(false);
    trophies.SetValue(200);
    label.Object().SetActive(true);
    RunSeconds(0.1);
    // Strictly between the old and the new value: the count starts from the 100 last shown and is
    // on its way to 200.
    EXPECT_GT(std::stoi(text.GetText()), 100);
    EXPECT_LT(std::stoi(text.GetText()), 200);
    EXPECT_NE(icon.LocalScale(), Vec3(1));
    RunSeconds(1);
    EXPECT_EQ(text.GetText(), "200");
    EXPECT_EQ(icon.LocalScale(), Vec3(1));

    trophies.ReleaseDisplay(0);  // The same value announced again: no count and no bounce.
    RunFrames();
    EXPECT_EQ(icon.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Kestrane
