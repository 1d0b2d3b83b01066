#pragma once

#include <functional>

#include "Engine/core/Ref.h"
#include "Engine/render/gl/Bitmap.h"

namespace Kestrane {

/// Lets the player choose a picture of their own with the system's dialog, while the game runs on.
namespace ImagePicker {

/// False where there is no such dialog; `Pick` then ends at once.
bool IsAvailable();
/// Calls back with the picture, scaled down to `longestSide` pixels. Nothing is called when the player cancels, when the file is no
/// picture (which is logged), or when the owner has gone. A request made while a dialog is open is ignored.
void Pick(Owner owner, int longestSide, std::function<void(Bitmap)> onPicked);

}  // namespace ImagePicker

}  // namespace Kestrane
