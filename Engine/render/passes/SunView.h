#pragma once

#include <optional>
#include <vector>

#include "Engine/render/Lighting.h"
#include "Engine/render/Viewpoint.h"

namespace Kestrane {

/// The sun's view of the part of the shadow box that a camera sees, so that a narrow lens gets sharp shadows. Its size changes in
/// steps and it moves by whole texels, which keeps shadow edges still while the camera pans. Nothing when the box is out of sight.
/// An `earlier` view is given back as it is for as long as it is as sharp as a new one would be and still holds what the camera sees,
/// so that a map drawn from it can be kept. A `slack`, for a camera that is moving, lets the earlier view serve on while it falls
/// short of holding what the camera sees by up to that share of its size (which the margin for the fading border takes up), and
/// while it is one size coarser than a new view that would be sharper only because what the camera sees shrank by less than that
/// share: a shaking camera then keeps its view instead of fitting a new one each frame.
std::optional<Viewpoint> FitSunView(const Viewpoint& camera, const Lighting& lighting, Vec2i mapSize,
                                    const std::optional<Viewpoint>& earlier = std::nullopt, float slack = 0);

/// Where, as the sun sees it, lie the shadows in the shadow box that a camera can see. The sun's view is a box around that outline,
/// and far larger for a narrow lens that looks across the sun's rays: a caster whose outline misses it casts no shadow that is seen.
class ShadowFootprint {
public:
    /// `widen` scales the camera's field of view and the depth that it spans, and `room` gives every corner of what it sees that many
    /// metres to spare along each axis, for a footprint that still holds the camera's after it turns a little or steps aside, back or
    /// forth by up to `room`.
    ShadowFootprint(const Viewpoint& camera, const Lighting& lighting, float widen = 1, float room = 0);

    /// False only for a box whose shadow is certainly out of sight.
    bool MayShade(const Bounds& caster) const;
    /// Whether every caster that the other footprint keeps is kept by this one too.
    bool Holds(const ShadowFootprint& other) const;

private:
    Quat _fromSun;            ///< Turns the world into the sun's view, whose x and y run across its rays.
    std::vector<Vec2> _hull;  ///< Counter-clockwise.
};

}  // namespace Kestrane
