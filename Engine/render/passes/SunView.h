#pragma once

#include <optional>

#include "Engine/render/Lighting.h"
#include "Engine/render/Viewpoint.h"

namespace Kestrane {

/// The sun's view of the part of the shadow box that a camera sees, so that a narrow lens gets sharp shadows. Its size changes in
/// steps and it moves by whole texels, which keeps shadow edges still while the camera pans. Nothing when the box is out of sight.
std::optional<Viewpoint> FitSunView(const Viewpoint& camera, const Lighting& lighting, Vec2i mapSize);

}  // namespace Kestrane
