/*
 * Shows a sheet of widgets in an otherwise empty scene and checks that they load, can be reached
 * and tapped, open a popup and come out upright in a screenshot. Show relaunches the game on each
 * call, because the window size is set in the launch options.
 */
#include "Engine/render/gl/Bitmap.h"
#include "Tests/flows/FlowTest.h"
#include "Tools/drive/Elements.h"

namespace Kestrane {
namespace {

class WidgetSheetTest : public FlowTest {
protected:
    void Show(int width, int height) {
        options.firstScene = "Empty";
        options.window.width = width;
        options.window.height = height;
        Launch();
        Do("show Templates/Theme/WidgetSheet");
    }
};

TEST_F(WidgetSheetTest, EveryWidgetWorksWithItsDefaults) {
    Show(270, 585);
    // Goes by the asset list, so a newly added widget is covered without a change here.
    for (const std::string& widget : Assets::List("UI/Widgets")) EXPECT_NO_THROW(Do("show " + widget + " WidgetSheet")) << widget;
    Do("draw on");
    Do("wait 0.05");
}

TEST_F(WidgetSheetTest, ControlsAreLargeEnoughAndInReachAtEveryShape) {
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
        Show(width, height);
        // Sizes scale from a 1080 x 2340 layout by the tighter side: at 540 x 960 that is 960 /
        // 2340 = 0.41, so 130 becomes 53.3, less one pixel of tolerance.
        const float smallest = 130 * std::min(width / 1080.0f, height / 2340.0f) - 1;
        for (const UIElement& element : InspectUI()) {
            if (!element.isControl) continue;
            EXPECT_TRUE(element.tappable) << element.path;
            EXPECT_GE(std::min(element.rect.width, element.rect.height), smallest) << element.path;
        }
    }
}

TEST_F(WidgetSheetTest, APopupOpensByCaptionAndShutsOutWhatIsBehindIt) {
    Show(540, 1170);
    EXPECT_THROW(Do("until text Reward 0.1"), DriverError);
    Do("tap play");
    Do("until text Reward 0");
    EXPECT_THROW(Do("tap Claim"), DriverError);

    Do("tap Frame/Close");
    EXPECT_FALSE(IsTextVisible("Reward"));
    Do("tap Nickname");
    Do("type 'Ace of' spades");
    EXPECT_TRUE(IsTextVisible("Ace of spades"));
}

TEST_F(WidgetSheetTest, AScreenshotIsUprightAndTakesNoTime) {
    Show(270, 585);
    const int64_t frame = Time::Frame();
    const std::string file = options.dataFolder / "sheet.png";
    Do("screenshot " + file);
    EXPECT_EQ(Time::Frame(), frame);

    const Rect button = FindTappable("Give up").value().rect;
    // Near the left edge, at 7% of the width, and flipped vertically to match the picture's rows.
    const Vec2 onItsFace = Driver::FlipY({button.x + button.width * 0.07f, button.Center().y});
    const Bitmap picture = Bitmap::Load(file);
    const uint8_t* pixel = picture.At(int(onItsFace.x), int(onItsFace.y));
    EXPECT_GT(pixel[0], 200);
    EXPECT_LT(pixel[2], 150);
}

}  // namespace
}  // namespace Kestrane
