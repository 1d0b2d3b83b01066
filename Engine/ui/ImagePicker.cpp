/*
 * Lets the player choose a picture file, decodes it and passes it on, reduced to a longest side.
 * The work is a routine run for the given owner that polls the dialog once a frame. The callback
 * runs only after a successful decode; a cancelled dialog ends quietly and an unreadable file logs
 * a warning.
 */
#include "Engine/ui/ImagePicker.h"

#include "Engine/platform/Files.h"
#include "Engine/platform/ImageFileDialog.h"
#include "Engine/scene/Component.h"

namespace Kestrane::ImagePicker {
namespace {

struct State {
    RoutineHandle picking;
};

Bitmap Shrunk(Bitmap picture, int longestSide) {
    const float scale = float(longestSide) / float(std::max(picture.width, picture.height));
    // 4000 x 3000 with a limit of 1000 becomes 1000 x 750. The minimum of 1 keeps very thin
    // pictures from rounding to nothing.
    const Vec2i size = glm::max(Vec2i(glm::round(Vec2(picture.width, picture.height) * scale)), 1);
    return scale < 1 ? picture.Resized(size.x, size.y) : picture;
}

Routine RunDialog(int longestSide, std::function<void(Bitmap)> onPicked) {
    ImageFileDialog dialog("");
    while (!dialog.Poll()) co_await NextFrame{};
    if (!dialog.Picked()) co_return;
    if (std::optional<Bitmap> picture = Bitmap::Decode(Files::Read(*dialog.Picked()).value_or(""))) {
        onPicked(Shrunk(std::move(*picture), longestSide));
    } else {
        Log::Warning(fmt::format("ImagePicker: {} is not a readable picture.", dialog.Picked()->string()));
    }
}

}  // namespace

bool IsAvailable() { return ImageFileDialog::IsAvailable(); }

void Pick(Owner owner, int longestSide, std::function<void(Bitmap)> onPicked) {
    RoutineHandle& picking = AppOwned<State>().picking;
    // A request made while a dialog is open is dropped, and its callback never runs.
    if (!picking.IsRunning()) picking = StartRoutine(std::move(owner), RunDialog(longestSide, std::move(onPicked)));
}

}  // namespace Kestrane::ImagePicker
