/*
 * Draws small canvases described in JSON and checks the colours of chosen pixels, so a whole frame
 * is tested from description to picture. Draw replaces the canvas and stores a capture in picture;
 * ColorsAt and LitPixels read that stored capture and draw nothing themselves. A test that changes
 * the scene afterwards, or lets time pass, therefore has to capture again before it looks. Points
 * are in canvas units from the centre with y upwards, on a canvas 1080 wide and 2340 high. Where
 * pixels cannot tell, tests count draw calls or the cameras that drew.
 */
#include <map>

#include "Engine/render/Camera.h"
#include "Engine/render/FrameRenderer.h"
#include "Engine/render/gl/Gl.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Preload.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/draw/CanvasRenderer.h"
#include "Tests/Engine/ui/CanvasTest.h"
#include "Tests/support/GraphicsTest.h"

namespace Kestrane {
namespace {

class DrawingTest : public CanvasTest<GraphicsTest> {
protected:
    // SVG measures y downwards, so the red rectangle at y 20 is the upper one. The tests name the
    // sprite as "Card", without the extension.
    DrawingTest() {
        // Red above green, inside a white border.
        Assets::AddFile("Card.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" data-border="20 20 20 20">
            <rect width="100" height="100" fill="#FFF"/><rect x="20" y="20" width="60" height="30" fill="#F00"/>
            <rect x="20" y="50" width="60" height="30" fill="#0F0"/></svg>)");
    }

    /// Replaces the canvas and draws it on black.
    void Draw(std::string_view children) {
        // Tests that loop over cases come here again and again, so the last canvas has to go
        // first; before the first call there is none.
        if (root) root->Destroy();
        Show(children);
        picture = FrameRenderer::Capture();
    }

    /// One hexadecimal digit a channel, for each point: "F00 000".
    std::string ColorsAt(std::initializer_list<Vec2> points) {
        std::string colors;
        for (const Vec2& point : points) {
            const Vec2i pixel = ToScreen(point);
            // Screen y counts up from the bottom and the picture's rows count down from the top:
            // in a picture 2340 high, y 0 is row 2339.
            const uint8_t* rgb = picture.At(pixel.x, picture.height - 1 - pixel.y);
            // Only the upper four bits count, rounded down: 153 (0x99) reads as 9, and anything
            // from 240 to 255 as F. Small differences in blending stay unseen unless they cross
            // such a step.
            colors += fmt::format("{}{:X}{:X}{:X}", colors.empty() ? "" : " ", rgb[0] >> 4, rgb[1] >> 4, rgb[2] >> 4);
        }
        return colors;
    }

    /// Red and green stripes half a unit high: a first raster made at once, at a fraction of the size, blurs them together, and
    /// only a raster made for the size shown keeps them apart.
    static std::string HalfUnitStripes() {
        std::string stripes = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)";
        // Two hundred rows of 0.5 fill the 100 units. Odd rows are green, so row 99 ends at the
        // middle in green and row 100 starts there in red.
        for (int row = 0; row < 200; ++row)
            stripes += fmt::format(R"(<rect y="{}" width="100" height="0.5" fill="{}"/>)", row * 0.5, row % 2 ? "#0F0" : "#F00");
        return stripes + "</svg>";
    }

    /// Takes away the page that covers the screen and shows the hidden branch in the same frame: whether its stripes come out
    /// sharp in that first frame.
    bool RevealsSharpStripes(std::string_view branch) {
        // No call to FinishRasters belongs in here: it would complete a raster that was not ready
        // in time, and the first frame would look sharp in every case.
        Named("Page").Object().SetActive(false);
        Named(branch).Object().SetActive(true);
        Step();
        picture = FrameRenderer::Capture();
        // Shown 2000 units high, each stripe is 10 units. The points 5 above and 5 below the
        // centre are the middles of the green row 99 and the red row 100; a blurred raster mixes
        // the two.
        return ColorsAt({{0, 5}, {0, -5}}) == "0F0 F00";
    }

    // Pixels are four bytes and only the red one is read, so white and red count as lit, green and
    // blue do not.
    int LitPixels() const {
        int lit = 0;
        for (size_t i = 0; i < picture.pixels.size(); i += 4) lit += picture.pixels[i] > 127;
        return lit;
    }

    // The latest capture. It does not follow the scene.
    Bitmap picture;
};

TEST_F(DrawingTest, ASlicedSpriteKeepsItsBorderAndItsWayUp) {
    Draw(R"({"RectTransform": {"size": [800, 400]}, "Image": {"sprite": "Card"}})");
    // The card spans -400 to 400 and -200 to 200. The first point is 10 units inside the left
    // edge, on the border; the second is 40 inside, past it. Were the whole picture stretched, the
    // border would be 160 wide and the second point white. The last point is 10 above the card.
    EXPECT_EQ(ColorsAt({{-390, 100}, {-360, 100}, {360, -100}, {0, -190}, {0, 210}}), "FFF F00 0F0 FFF 000");
}

TEST_F(DrawingTest, FillsShowTheirShare) {
    // The colours run clockwise from the upper right quarter. A clockwise fill starts at the top,
    // so 0.75 leaves out the upper left; starting at 180 degrees is starting at the bottom, from
    // where a counterclockwise quarter covers the lower right.
    const std::pair<const char*, const char*> cases[] = {
        {R"("fillMethod": "Right", "fill": 0.5)", "000 000 FFF FFF"},
        {R"("fillMethod": "Down", "fill": 0.5)", "FFF 000 000 FFF"},
        {R"("fillMethod": "Clockwise", "fill": 0.75)", "FFF FFF FFF 000"},
        {R"("fillMethod": "CounterClockwise", "fill": 0.25, "fillStart": 180)", "000 FFF 000 000"},
    };
    for (const auto& [fill, expected] : cases) {
        // In a format string a doubled brace comes out as one, and the single pair inside takes
        // the fill.
        Draw(fmt::format(R"({{"Image": {{{}}}}})", fill));
        EXPECT_EQ(ColorsAt({{99, 99}, {99, -99}, {-99, -99}, {-99, 99}}), expected) << fill;
    }
}

TEST_F(DrawingTest, MasksClipTheirBranchOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("RectMask": {})", "F00 F00 000 00F"},
        {R"("Image": {"radius": 200}, "Mask": {})", "F00 000 000 00F"},
        {R"("Image": {"radius": 200}, "Mask": {"inverted": true, "showGraphic": false})", "000 F00 F00 00F"},
    };
    // The masked parent reaches 200 from the centre and its red child 450. At (190, 190) a point
    // is inside the square but about 269 from the centre, so outside the circle; (300, 0) is only
    // in the child. The blue sibling at y 800 has to survive every mask.
    for (const auto& [mask, expected] : cases) {
        Draw(fmt::format(
            R"({{"RectTransform": {{"size": 400}}, {}, "children": [{{"RectTransform": {{"size": 900}}, "Image": {{"color": "#F00"}}}}]}},
            {{"RectTransform": {{"size": 50, "y": 800}}, "Image": {{"color": "#00F"}}}})",
            mask));
        EXPECT_EQ(ColorsAt({{0, 0}, {190, 190}, {300, 0}, {0, 800}}), expected) << mask;
    }
}

TEST_F(DrawingTest, ASortingOverrideIsDrawnOnTopWithItsAncestorsFadeButNotTheirClip) {
    Draw(R"({"RectTransform": {"size": 100}, "RectMask": {}, "CanvasGroup": {"alpha": 0.6}, "children": [
        {"RectTransform": {"size": 600}, "Canvas": {"order": 1}, "Image": {"color": "#F00"}}]}, {"Image": {"color": "#00F"}})");
    // Red at 0.6 over blue gives 153 and 102, which read as 9 and 6. The point at 200 lies far
    // outside the parent's clip, which ends at 50; the point at 400 is beyond the child too. The
    // blue image comes later among the siblings, yet the sorting override puts red above it.
    EXPECT_EQ(ColorsAt({{200, 0}, {400, 0}}), "906 00F");
}

TEST_F(DrawingTest, EffectsReachTheWholeBranch) {
    // The effect sits on a parent without a graphic of its own, so whatever changes in the red
    // child has come down from above.
    const auto draw = [&](const char* effect) {
        Draw(fmt::format(R"({{"UIEffect": {}, "children": [{{"Image": {{"color": "#F00"}}}}]}})", effect));
    };
    draw(R"({"tone": 1})");
    EXPECT_EQ(ColorsAt({{0, 0}}), "444");
    draw(R"({"shine": 0.5})");
    // Halfway through, the shine brightens the centre and leaves the lower left corner plain red.
    EXPECT_EQ(ColorsAt({{0, 0}, {-500, -1000}}), "F99 F00");
    draw(R"({"dissolve": 0.55})");
    // The red that remains counts as lit. The margin is wide, from a quarter to three quarters of
    // the screen, as the test fixes only that the branch is partly gone.
    EXPECT_NEAR(double(LitPixels()) / (picture.width * picture.height), 0.5, 0.25);
}

// A flame is drawn in its own box from its base up, and its colour is only a seed: two flames side by side with the same seed burn
// alike, with different seeds they do not, and each goes on moving.
TEST_F(DrawingTest, AFlameBurnsInItsBoxAndItsColourSetsItApart) {
    const auto flames = [&](const char* left, const char* right) {
        Draw(fmt::format(
            R"({{"RectTransform": {{"size": [300, 400], "x": -200}}, "Image": {{"color": "{}"}}, "UIEffect": {{"flame": true}}}},
            {{"RectTransform": {{"size": [300, 400], "x": 200}}, "Image": {{"color": "{}"}}, "UIEffect": {{"flame": true}}}})",
            left, right));
    };
    // Across each flame at three heights, one hexadecimal digit a channel.
    const auto look = [&](float x) {
        std::vector<int> look;
        for (const float y : {-130.0f, -20.0f, 90.0f}) {
            for (const float dx : {-90.0f, -45.0f, 0.0f, 45.0f, 90.0f}) {
                // With a single point ColorsAt returns three digits and no blank. Several points
                // at once would put blanks between them, on which stoi throws.
                for (const char digit : ColorsAt({{x + dx, y}})) look.push_back(std::stoi(std::string(1, digit), nullptr, 16));
            }
        }
        return look;
    };
    // A pixel's edge apart is alike.
    const auto apart = [](const std::vector<int>& a, const std::vector<int>& b) {
        int difference = 0;
        // Both lists come from look and hold 45 digits, 15 points with three channels each. A
        // total difference of up to 6 is put down to the two flames meeting the pixels slightly
        // differently.
        for (size_t i = 0; i < a.size(); ++i) difference += std::abs(a[i] - b[i]);
        return difference > 6;
    };
    flames("#3366CC", "#3366CC");
    const std::string base = ColorsAt({{-200, -140}});
    EXPECT_GE(std::stoi(base.substr(0, 1), nullptr, 16), 0xC) << "hot at its base: " << base;
    // The left box spans -350 to -50 across and reaches 200 up, so the first two points are its
    // upper corners, inside the box but beside the flame; the third is in the gap between the
    // boxes.
    EXPECT_EQ(ColorsAt({{-340, 190}, {-60, 190}, {0, 0}}), "000 000 000") << "nothing outside the flame's shape or box";
    EXPECT_FALSE(apart(look(-200), look(200)));

    flames("#3366CC", "#CC9933");
    // Kept as numbers because the next capture replaces the picture they were read from.
    const std::vector<int> now = look(-200);
    EXPECT_TRUE(apart(now, look(200)));
    RunSeconds(0.3);
    picture = FrameRenderer::Capture();
    EXPECT_TRUE(apart(look(-200), now)) << "it flickers";
}

TEST_F(DrawingTest, CharactersScaleOneByOne) {
    Draw(R"({"name": "Label", "Text": {"text": "HH", "size": 300}})");
    const int both = LitPixels();
    // Without this floor, text that was not drawn at all would pass, since half of nothing is
    // nothing.
    ASSERT_GT(both, 5000);
    Named<Text>("Label").SetCharacterScale(1, 0);
    picture = FrameRenderer::Capture();
    // Two equal letters, one scaled to nothing, leave half the pixels, give or take two percent of
    // the whole.
    EXPECT_NEAR(LitPixels(), both / 2, both / 50);
}

TEST_F(DrawingTest, ImagesTextsAndInlineSpritesShareOneDrawCall) {
    Draw(R"({"Image": {}}, {"Image": {"sprite": "Card"}}, {"Image": {"sprite": "Flags/fr", "additive": true}},
        {"Text": {"text": "Buy <sprite name=gem><sprite=7><sprite name=none> 5", "outline": 0.1}, "UIEffect": {"tone": 1}})");
    // Draw has already rendered a frame, so the count starts again here and covers just the one
    // below.
    Gl::Stats() = {};
    FrameRenderer::Draw();
    EXPECT_EQ(Gl::Stats().drawCalls, 1);
}

TEST_F(DrawingTest, AWorldCanvasStandsWhereTheCameraSeesIt) {
    // An orthographic size of 11.7 shows 11.7 world units above the centre, where the canvas has
    // 1170: one world unit is 100 canvas units. The square, 100 units at scale 0.01 and placed at
    // x 3, therefore covers 250 to 350.
    Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 11.7, "background": "Color"}})");
    Spawn(
        R"({"position": [3, 0, 0], "scale": 0.01, "Canvas": {"mode": "World"}, "RectTransform": {"size": 100}, "Image": {"color": "#0F0"}})");
    // Only the canvas is replaced, so the camera and world canvas spawned above stay for this
    // capture.
    Draw("");
    EXPECT_EQ(ColorsAt({{300, 0}, {230, 0}}), "0F0 000");
}

TEST_F(DrawingTest, ARawImageShowsItsCamerasPicture) {
    Draw(R"({"name": "Eye", "Camera": {"output": "Picture", "background": "Color", "backgroundColor": "#0F0"}},
        {"RectTransform": {"size": 200}, "RawImage": {"camera": "Eye"}})");
    // The image reaches 100 from the centre. Black at 150 shows that the camera's green goes into
    // its picture and not onto the screen.
    EXPECT_EQ(ColorsAt({{0, 0}, {150, 0}}), "0F0 000");
}

TEST_F(DrawingTest, OnlyAnOpaquePageOverTheWholeScreenSparesTheScreenCameras) {
    Spawn(R"({"Camera": {"background": "Color", "backgroundColor": "#F00"}})");
    std::map<CameraOutput, int> drawn;
    // Declared after drawn and so destroyed before it: the handler subscribed for this owner
    // writes to drawn by reference.
    const Tracked listening;
    FrameRenderer::OnWorldDrawn().Subscribe(listening, [&](const Camera& camera, const Viewpoint&) { ++drawn[camera.output]; });
    // The page, and a preview on it whose camera must still draw.
    constexpr const char* Page = R"({{"RectTransform": {{"anchor": "Screen"{}}}, "Image": {{"color": "#00F"{}}}{}}},
        {{"name": "Eye", "Camera": {{"output": "Picture", "background": "Color", "backgroundColor": "#0F0"}}}},
        {{"RectTransform": {{"size": 200}}, "RawImage": {{"camera": "Eye"}}}})";
    // The three texts are inserted into Page: inside the rectangle, inside the image, and after
    // the image as further members. Each starts with its own comma, so an empty one leaves valid
    // JSON.
    struct Case {
        const char* rectangle;
        const char* image;
        const char* other;
        bool hidden;
    };
    // The first page hides the cameras behind it. Each of the others changes one thing about it
    // that lets something show through or leaves part of the screen uncovered.
    const Case cases[] = {
        {"", R"(, "opaque": true)", "", true},
        {"", "", "", false},
        {"", R"(, "opaque": true, "alpha": 0.9)", "", false},
        {"", R"(, "opaque": true, "fill": 0.5)", "", false},
        {"", R"(, "opaque": true, "radius": 40)", "", false},
        {"", R"(, "opaque": true)", R"(, "CanvasGroup": {"alpha": 0.5})", false},
        {"", R"(, "opaque": true)", R"(, "rotation": [0, 0, 30])", false},
        {R"(, "anchorMax": [1, 0.9])", R"(, "opaque": true)", "", false},
    };
    for (const Case& page : cases) {
        const std::string children = fmt::format(Page, page.rectangle, page.image, page.other);
        Draw(children);
        // Cleared after Draw, whose own capture has already been counted.
        drawn.clear();
        picture = FrameRenderer::Capture();
        // Looking up an output that never drew adds it with a count of 0, which is what a hidden
        // screen camera should show.
        EXPECT_EQ(drawn[CameraOutput::Screen], page.hidden ? 0 : 1) << children;
        EXPECT_EQ(drawn[CameraOutput::Picture], 1) << children;
        EXPECT_EQ(ColorsAt({{0, 0}}), "0F0") << children;
    }
    // The picture is still that of the last case, whose page ends at nine tenths of the height:
    // 2106 of 2340 units, or y 936.
    EXPECT_EQ(ColorsAt({{-500, 1100}}), "F00") << "the red behind shows above a page that stops short of the top";
}

TEST_F(DrawingTest, ParticlesAreDrawnBetweenSiblings) {
    // The particles at the centre are 600 units across. The green image covers only the right
    // half, so red shows left of the middle, green right of it, and blue beyond the particles'
    // reach.
    Draw(R"({"Image": {"color": "#00F"}}, {"ParticleSystem": {"burst": 20, "speed": 0, "size": 600, "color": "#F00"}},
        {"RectTransform": {"anchorMin": [0.5, 0]}, "Image": {"color": "#0F0"}})");
    // The capture made by Draw comes too early for the burst, so the system gets two steps and a
    // new capture.
    Step(2);
    picture = FrameRenderer::Capture();
    EXPECT_EQ(ColorsAt({{-20, 0}, {20, 0}, {-400, 0}}), "F00 0F0 00F");
}

TEST_F(DrawingTest, APictureShownLargerThanBeforeIsSharpOnceItsRastersAreFinished) {
    Assets::AddFile("Halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <rect width="100" height="50" fill="#F00"/><rect y="50" width="100" height="50" fill="#0F0"/></svg>)");
    // Drawn small first, it has a coarse raster; shown large, it is drawn from that until the sharp one is made.
    Draw(R"({"RectTransform": {"size": 40}, "Image": {"sprite": "Halves"}})");
    CanvasRenderer::FinishRasters();
    Draw(R"({"RectTransform": {"size": 2000}, "Image": {"sprite": "Halves"}})");
    CanvasRenderer::FinishRasters();
    picture = FrameRenderer::Capture();
    // Stretched from 40 to 2000 units, the coarse raster spreads each unit over 50, so points 10
    // from the seam would show a mixture.
    EXPECT_EQ(ColorsAt({{0, 10}, {0, -10}}), "F00 0F0") << "red and green meet on a sharp line";
    // False means that no raster was left to finish.
    EXPECT_FALSE(CanvasRenderer::FinishRasters());
}

TEST_F(DrawingTest, APreloadedBranchShowsItsPictureSharpInItsFirstFrameOnceTheStepItWaitsForIsReached) {
    const std::string stripes = HalfUnitStripes();
    struct Case {
        std::string_view preload;
        std::string_view reached;  ///< While the page covers the screen; empty for none. A step stays reached, so the cases build on it.
        bool sharp;
    };
    // The second and fifth cases have the same input and opposite results: by the fifth, "Play"
    // has been reached in the fourth. Changing the order changes what is expected.
    const Case cases[] = {{"{}", "", true},
                          {R"({"_after": "Play"})", "", false},
                          {R"({"_after": "Play"})", "Shop", false},
                          {R"({"_after": "Play"})", "Play", true},
                          {R"({"_after": "Play"})", "", true}};
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(fmt::format("{} after reaching '{}'", c.preload, c.reached));
        Assets::AddFile(fmt::format("Stripes{}.svg", i), stripes);  // a sprite of its own, which no earlier case has made
        // The scope is hidden, and a page covers the screen, until the page goes.
        Draw(fmt::format(R"({{"name": "Hud", "children": [
                {{"name": "Scope", "active": false, "Preload": {}, "RectTransform": {{"size": 2000}}, "Image": {{"sprite": "Stripes{}"}}}}]}},
            {{"name": "Page", "Image": {{"color": "#00F", "opaque": true}}}})",
                         c.preload, i));
        // These frames pass before the step is reached, so a preload that does not wait can get to
        // work behind the page.
        for (int frame = 0; frame < 6; ++frame) FrameRenderer::Draw();
        if (!c.reached.empty()) Preload::Reach(c.reached);
        for (int frame = 0; frame < 2; ++frame) FrameRenderer::Draw();
        // Completes the rasters asked for so far. A branch still waiting for its step has asked
        // for none and stays blurred when revealed.
        CanvasRenderer::FinishRasters();
        EXPECT_EQ(RevealsSharpStripes("Scope"), c.sharp) << ColorsAt({{0, 5}, {0, -5}});
    }
}

TEST_F(DrawingTest, APictureGivenToAPreparedBranchBeforeItShowsIsPreparedOnceTheBranchIsToldOfIt) {
    const std::string stripes = HalfUnitStripes();
    for (const bool told : {false, true}) {
        SCOPED_TRACE(told ? "told" : "not told");
        // A bool is formatted as true or false, giving names such as "Earlyfalse". Separate
        // sprites for each pass keep the first from preparing the second's pictures.
        const std::string early = fmt::format("Early{}", told), late = fmt::format("Late{}", told);
        Assets::AddFile(early + ".svg", stripes);
        Assets::AddFile(late + ".svg", stripes);
        // A card prepared with one picture, under a page that covers the screen; then it is given another, as the versus page's
        // opponent is given a face while the search is still up.
        Draw(fmt::format(R"({{"name": "Versus", "active": false, "Preload": {{}}, "children": [
                {{"name": "Face", "RectTransform": {{"size": 2000}}, "Image": {{"sprite": "{}"}}}}]}},
            {{"name": "Page", "Image": {{"color": "#00F", "opaque": true}}}})",
                         early));
        for (int frame = 0; frame < 4; ++frame) FrameRenderer::Draw();
        CanvasRenderer::FinishRasters();
        Named("Face").Object().GetComponent<Image>()->SetSprite(Asset<Sprite>::Load(late));
        // The changed child is passed, not the ancestor that carries the Preload.
        if (told) Preload::Changed(Named("Face").Object());
        for (int frame = 0; frame < 4; ++frame) FrameRenderer::Draw();
        CanvasRenderer::FinishRasters();
        EXPECT_EQ(RevealsSharpStripes("Versus"), told) << ColorsAt({{0, 5}, {0, -5}});
    }
}

TEST_F(DrawingTest, ACorruptSpriteNamesItsFile) {
    Assets::AddFile("Broken.png", "not a picture");
    try {
        Asset<Sprite>::Load("Broken");
        // Reached only if loading succeeds. FAIL records the failure and returns rather than
        // throwing, so the handler below does not catch it.
        FAIL();
    } catch (const AssetError& error) {
        EXPECT_STREQ(error.what(), "Broken.png: not a readable image");
    }
}

}  // namespace
}  // namespace Kestrane
