#pragma once

#include "Engine/core/Fields.h"

namespace Kestrane {

/// The sun, the sky and the air of one place.
struct Lighting {
    Vec2 sunAngles{48, 55};  ///< Pitch and yaw, in degrees, of the way the light travels.
    Color sunColor{1, 0.95f, 0.84f};
    float sunIntensity = 0.85f;
    Color skyLight{0.70f, 0.77f, 0.90f};     ///< What a surface that faces up gets in shadow.
    Color groundLight{0.64f, 0.60f, 0.60f};  ///< The same for one that faces down.
    Color rimLight{1, 0.97f, 0.9f};

    Color zenithColor{0.20f, 0.54f, 0.94f};
    Color horizonColor{0.68f, 0.89f, 0.99f};
    float zenithAngle = 32;           ///< Degrees above the horizon at which the sky has its zenith colour.
    Color sunGlow{1, 0.9f, 0.7f, 1};  ///< The sun's disc and halo in the sky; alpha is its strength.

    Color hazeColor{0.78f, 0.91f, 0.97f};  ///< Also the sky's colour at and below the horizon.
    Vec2 hazeRange{45, 420};               ///< Metres from the camera at which haze starts, and has its full strength.
    float hazeStrength = 0.85f;            ///< 0..1.

    bool shadows = true;
    Vec3 shadowMin{-15, -1, -7};  ///< Corners of the box in which shadows fall. The smaller it is, the sharper they are.
    Vec3 shadowMax{15, 8, 60};

    void Describe(Fields& fields);

    Vec3 SunDirection() const { return Euler(sunAngles.x, sunAngles.y, 0) * Axis::Forward; }
};

}  // namespace Kestrane
