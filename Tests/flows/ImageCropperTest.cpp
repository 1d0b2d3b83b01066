/*
 * Drives the cropper with scripted touches, from picking a file to the square it hands back. The
 * setup saves a gradient picture, answers the file dialog with it and passes the picked bitmap to
 * the cropper, whose result lands in the fixture's optional. The tests confirm or cancel, then
 * expect no interface elements to remain.
 */
#include "Engine/ui/ImageCropper.h"

#include "Engine/platform/ImageFileDialog.h"
#include "Engine/ui/ImagePicker.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class ImageCropperTest : public FlowTest {
protected:
    /// Picks a picture of 800 x 400, whose red rises to the right and whose green rises downward, and opens the cropper on half that.
    void SetUp() override {
        options.firstScene = "Empty";
        Launch();
        Bitmap picture(800, 400);
        // The colour tells the position: column 799 has red 799 / 4 = 199, and row 0 has green 0.
        for (int i = 0; i < 800 * 400; ++i) std::ranges::copy(std::array{i % 800 / 4, i / 800 / 2, 0, 255}, picture.At(i % 800, i / 800));
        picture.SavePng(_folder.Path() / "picture.png");
        ImageFileDialog::AnswerNextWith(_folder.Path() / "picture.png");
        ImagePicker::Pick(Owner::App(), 400, [this](Bitmap picked) {
            ImageCropper::Show(std::move(picked), true).OnCropped.Subscribe(Owner::App(), [this](const Bitmap& square) {
                cropped = square;
            });
        });
        Do("wait 0.1");
    }

    std::optional<Bitmap> cropped;

private:
    TemporaryFolder _folder;
};

TEST_F(ImageCropperTest, PinchingAndDraggingChooseASquareInsideThePicture) {
    // The fingers go from 100 to 200 apart, doubling the zoom, so the 200-high picture yields a
    // square of 100.
    for (const char* command : {"down 0 220 500", "down 1 320 500", "move 0 170 500", "move 1 370 500", "up 0", "up 1"}) Do(command);
    Player().Drag({500, 200}, {20, 900}, 0.2);
    Player().Drag({500, 200}, {20, 900}, 0.2);
    Do("tap 'Use it'");
    ASSERT_TRUE(cropped);
    EXPECT_EQ(Vec2i(cropped->width, cropped->height), Vec2i(100));
    EXPECT_EQ(Vec2i(cropped->At(99, 0)[0], cropped->At(99, 0)[1]), Vec2i(199, 0)) << "the top right corner";
    EXPECT_TRUE(Do("ui")["elements"].Items().empty());
}

TEST_F(ImageCropperTest, CancellingGivesNothing) {
    Do("tap Cancel");
    EXPECT_FALSE(cropped);
    EXPECT_TRUE(Do("ui")["elements"].Items().empty());
}

}  // namespace
}  // namespace Kestrane
