/*
 * Lays out small canvases described in JSON and compares the resulting rectangles with numbers
 * worked out by hand. BoxOf gives left, bottom, width and height in canvas units from the centre,
 * y upwards, on a canvas of 1080 by 2340. After a change, a test takes a step or calls
 * RebuildLayout before it reads a box that the layout has to move.
 */
#include "Engine/ui/Layouts.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"
#include "Tests/Engine/ui/CanvasTest.h"

namespace Kestrane {
namespace {

using LayoutTest = CanvasTest<>;

TEST_F(LayoutTest, ShortFormsPlaceTheRectangle) {
    // An inset lists left, top, right, bottom: 10 and 30 leave a width of 1040, 20 and 40 a height
    // of 2280. A corner anchor also sets the pivot, so "TopRight" with an offset of -10 ends at
    // 530 and starts at 430; an explicit pivot of 0.5 instead centres the box on the edge, from
    // -590 to -490.
    const std::pair<const char*, Rect> cases[] = {
        {R"({})", {-540, -1170, 1080, 2340}},
        {R"({"size": [400, 100], "y": 20})", {-200, -30, 400, 100}},
        {R"({"height": 100})", {-540, -50, 1080, 100}},
        {R"({"inset": [10, 20, 30, 40]})", {-530, -1130, 1040, 2280}},
        {R"({"anchor": "TopRight", "size": 100, "pos": [-10, -20]})", {430, 1050, 100, 100}},
        {R"({"anchor": "BottomStretch", "size": 200, "inset": 40})", {-500, -1130, 1000, 200}},
        {R"({"anchor": "Left", "size": 100, "pivot": 0.5})", {-590, -50, 100, 100}},
        {R"({"anchorMin": [1, 0], "anchorMax": [2, 0.5]})", {540, -1170, 1080, 1170}},
    };
    for (const auto& [json, expected] : cases) {
        Show(fmt::format(R"({{"name": "A", "RectTransform": {}}})", json));
        EXPECT_TRUE(IsNear(BoxOf("A"), expected)) << json;
    }
}

TEST_F(LayoutTest, TheCanvasFillsTheSafeAreaAndBackdropsTheScreen) {
    Show(R"({"name": "Page", "RectTransform": {}}, {"name": "Backdrop", "RectTransform": {"anchor": "Screen"}})");
    Screen::Resize(900, 1270);
    Screen::SetInsets({.bottom = 30, .top = 70});
    Step();
    EXPECT_TRUE(IsNear(Named("Page").ScreenRect(), {0, 30, 900, 1170}));
    // The insets leave 1170 pixels for 2340 units, so a pixel is 2 units and the width of 900
    // becomes 1800. ScreenRect is in pixels, Size in units.
    EXPECT_EQ(Named("Page").Size(), Vec2(1800, 2340));
    EXPECT_TRUE(IsNear(Named("Backdrop").ScreenRect(), {0, 0, 900, 1270}));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheRectangleAndResizingTheParentKeepsTheAnchor) {
    Show(
        R"({"name": "Parent", "RectTransform": {"size": 400}, "children": [{"name": "A", "RectTransform": {"anchor": "Right", "size": 50}}]})");
    int resizes = 0;
    Named("Parent").OnSizeChanged.Subscribe(root, [&] { ++resizes; });
    Named("A").Object().SetPosition({ToScreen({170, 10}), 0});
    // The right anchor is at 200, so 170 is 30 short of it. Rounded, because ToScreen yields whole
    // pixels.
    EXPECT_EQ(glm::round(Named("A").AnchoredPosition()), Vec2(-30, 10));

    Named("Parent").SetWidth(600);
    // The anchor moves to 300 with the wider parent, and the offset of -30 stays.
    EXPECT_NEAR(Named("A").Object().LocalPosition().x, 270, 0.01f);
    Step(2);
    // Moving the child must not count, and one change of width must be reported once, even over
    // two steps.
    EXPECT_EQ(resizes, 1);
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndSkipsHiddenAndIgnoredChildren) {
    Show(R"({"RectTransform": {"size": [1000, 200]}, "RowLayout": {"padding": 20, "spacing": 10, "align": "Top"}, "children": [
        {"name": "Fixed", "RectTransform": {"size": 100}}, {"active": false, "RectTransform": {"size": 100}},
        {"name": "Free", "RectTransform": {"size": 100, "ignoreLayout": true}},
        {"name": "One"}, {"name": "Three", "RectTransform": {"flex": 3}}]})");
    EXPECT_TRUE(IsNear(BoxOf("Fixed"), {-480, -20, 100, 100}));
    // Padding leaves 960; less the fixed 100 and two gaps of 10, 840 remain. A child without a
    // flex counts as 1, so the shares are 210 and 630. Hidden and ignored children take neither
    // room nor a gap.
    EXPECT_TRUE(IsNear(BoxOf("One"), {-370, -80, 210, 160}));
    EXPECT_TRUE(IsNear(BoxOf("Three"), {-150, -80, 630, 160}));
    EXPECT_TRUE(IsNear(BoxOf("Free"), {-50, -50, 100, 100}));
}

TEST_F(LayoutTest, AColumnFitsWrappedTextAndAGridInOnePass) {
    Show(R"({"name": "Column", "RectTransform": {"anchor": "Center", "width": 340}, "ColumnLayout": {"spacing": 10}, "children": [
        {"name": "Label", "Text": {"text": "a", "size": 100, "lineSpacing": 1}},
        {"name": "Grid", "GridLayout": {"cell": 100, "spacing": 20}, "children": [{}, {}, {}, {"name": "Fourth"}]}]})");
    // Three cells and two gaps fill the width of 340 exactly, so four cells need two rows: 220.
    // The column's own height is not given and follows from its contents.
    EXPECT_EQ(Named("Column").Height(), 100 + 10 + 220);
    EXPECT_TRUE(IsNear(BoxOf("Fourth"), {-170, -165, 100, 100}));

    Named<Text>("Label").SetText("WWW WWW");
    // Rebuilt directly, without a step: the text wraps to two lines, and both its new height and
    // the column's must come out of this one call.
    Named("Column").RebuildLayout();
    EXPECT_EQ(Named("Column").Height(), 200 + 10 + 220);
}

TEST_F(LayoutTest, AGridWithRowsFillsColumnsAndGrowsAwayFromItsSide) {
    Show(R"({"name": "Edge", "RectTransform": {"anchor": "TopRight"}, "GridLayout": {"cell": 100, "spacing": [20, 40], "rows": 2,
        "align": "TopRight"}, "children": [{"name": "First"}, {"name": "Second"}, {"name": "Third"}]})");
    // Two rows fill from the top, so three cells need two columns: 220 wide, and 240 high with the
    // gap of 40.
    EXPECT_EQ(Named("Edge").Size(), Vec2(220, 240));
    EXPECT_TRUE(IsNear(BoxOf("First"), {440, 1070, 100, 100}));
    EXPECT_TRUE(IsNear(BoxOf("Second"), {440, 930, 100, 100}));
    EXPECT_TRUE(IsNear(BoxOf("Third"), {320, 1070, 100, 100})) << "The third starts a column inward, at the top.";
}

TEST_F(LayoutTest, AWindowedGridTakesTheWholeListsRoomAndPlacesItsCardsFromTheFirstCell) {
    Show(R"({"name": "Grid", "RectTransform": {"anchor": "Center", "width": 340}, "GridLayout": {"cell": 100, "spacing": 20},
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]})");
    auto& grid = *Named("Grid").Object().GetComponent<GridLayout>();
    const Rect top = BoxOf("A");
    EXPECT_EQ(grid.ColumnsNow(), 3);

    // The first card now stands for item 6 of 20. With three columns, 20 items take seven rows.
    grid.SetWindow(6, 20);  // Cards for the third and fourth rows of seven.
    Step();
    EXPECT_EQ(Named("Grid").Height(), 7 * 120 - 20);
    // The bottom of a cell in the third row: two rows of 120 and the cell's own 100 below the
    // grid's top.
    const float third = BoxOf("Grid").Max().y - 2 * 120 - 100;
    EXPECT_TRUE(IsNear(BoxOf("A"), {top.x, third, 100, 100}));
    EXPECT_TRUE(IsNear(BoxOf("D"), {top.x, third - 120, 100, 100})) << "The fourth card starts the next row.";

    // A total of -1 makes the grid count its children again: four cards, two rows, 220.
    grid.SetWindow(0, -1);
    Step();
    EXPECT_EQ(Named("Grid").Height(), 220);
}

TEST_F(LayoutTest, ALongTextGivesWayInARow) {
    Show(R"({"RectTransform": {"size": [300, 100]}, "RowLayout": {}, "children": [
        {"RectTransform": {"size": 100}}, {"name": "Price", "Text": {"text": "1,000,000,000", "size": 60}}]})");
    // The text gets the 200 units that the fixed child leaves, however wide its number would be.
    EXPECT_TRUE(IsNear(BoxOf("Price"), {-50, -50, 200, 100}));
}

TEST_F(LayoutTest, ARowLiftedOutOfAListKeepsItsPlaceAndSize) {
    Show(R"({"RectTransform": {"size": [600, 900]}, "ColumnLayout": {}, "children": [
        {"name": "First", "RectTransform": {"height": 100}}, {"name": "Second", "RectTransform": {"height": 100}}]}, {"name": "Above"})");
    const Rect before = BoxOf("First");
    // Out of the column, the first row must hold its box by itself, while the second moves up into
    // the place it left.
    Named("First").Object().SetParent(root->Find("Above"));
    Step();
    EXPECT_TRUE(IsNear(BoxOf("First"), before));
    EXPECT_TRUE(IsNear(BoxOf("Second"), before));
}

TEST_F(LayoutTest, AspectFittersFitAndEnvelope) {
    Show(R"({"RectTransform": {"size": 400}, "children": [
        {"name": "Fit", "AspectRatioFitter": {"ratio": 2}}, {"name": "Over", "AspectRatioFitter": {"ratio": 2, "mode": "EnvelopeParent"}}]})");
    EXPECT_EQ(Named("Fit").Size(), Vec2(400, 200));
    // Fitting is limited by the width, 400 by 200; enveloping has to cover the height too, so the
    // width grows to 800.
    EXPECT_EQ(Named("Over").Size(), Vec2(800, 400));
}

TEST_F(LayoutTest, AnchorTweensSlideAPageWithItsChildren) {
    Show(R"({"name": "Page", "children": [{"name": "A", "RectTransform": {"size": 100}}]})");
    UITween::Anchors(Named("Page"), {1, 0}, {2, 1}, 0.1f);
    // Ten steps have to outlast the tween of 0.1 seconds. Anchors one whole parent to the right
    // move the child by 1080, from -50 to 1030.
    Step(10);
    EXPECT_TRUE(IsNear(BoxOf("A"), {1030, -50, 100, 100}));
}

}  // namespace
}  // namespace Kestrane
