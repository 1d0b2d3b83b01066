#pragma once

#include <optional>
#include <vector>

#include "Engine/render/Lighting.h"
#include "Engine/render/Viewpoint.h"

namespace Kestrane {

/// The sun's view of the part of the shadow box that a camera sees, so that a narrow lens gets sharp shadows. Its size changes in
/// steps and it moves by whole texels, which keeps shadow edges still while the camera pans. Nothing when the box is out of sight.
std::optional<Viewpoint> FitSunView(const Viewpoint& camera, const Lighting& lighting, Vec2i mapSize);

/// Where, as the sun sees it, lie the shadows in the shadow box that a camera can see. The sun's view is a box around that outline,
/// and far larger for a narrow lens that looks across the sun's rays: a caster whose outline misses it casts no shadow that is seen.
class ShadowFootprint {
public:
    ShadowFootprint(const Viewpoint& camera, const Lighting& lighting);

    /// False only for a box whose shadow is certainly out of sight.
    bool MayShade(const Bounds& caster) const;

private:
    Quat _fromSun;            ///< Turns the world into the sun's view, whose x and y run across its rays.
    std::vector<Vec2> _hull;  ///< Counter-clockwise.
};

}  // namespace Kestrane
