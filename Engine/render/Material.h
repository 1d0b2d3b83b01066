#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/core/Fields.h"
#include "Engine/render/gl/BlendMode.h"

namespace Kestrane {

/// `Water` ripples by itself. `Veil` is a striped curtain that shows up to its renderer's `height`.
KESTRANE_ENUM(Shading, Lit, Unlit, Water, Veil);

/// How a surface is drawn: a JSON file in Materials/, shared by all who use it. To change one object, use its `RenderProperties`.
struct Material {
    Shading shading = Shading::Lit;
    BlendMode blend = BlendMode::Opaque;  ///< Anything else is drawn after the opaque world, far to near, and is invisible to vision.
    Color color;                          ///< Multiplies the vertex colours.
    Color emission = Color::Black;        ///< Added light.
    std::string texture;                  ///< Resource path of an image; for `Unlit` only.
    float glow = 0;                       ///< Share of its own colour that a lit surface gives off.
    float rim = 0;                        ///< Strength of the light along the silhouette.
    float specular = 0;                   ///< Strength of the sun's highlight and the sky's sheen.
    float haze = 1;                       ///< Share of the distance haze that it takes.
    int order = 0;                        ///< Among blended surfaces, a higher one is drawn later whatever its distance.
    bool twoSided = false;
    bool depthTest = true;
    bool castShadows = true;
    bool receiveShadows = true;

    void Describe(Fields& fields);

    bool IsOpaque() const { return blend == BlendMode::Opaque; }
    bool operator==(const Material&) const = default;
};

/// The values that one renderer lays over its materials. Renderers with equal values are batched together.
struct RenderProperties {
    Color color;                    ///< Multiplies the material's.
    Color emission = Color::Black;  ///< Adds to the material's: hit flashes, upgrade glows.
    Vec2 textureOffset{0};
    float height = 0;        ///< Metres above y = 0 to which a veil is raised.
    uint32_t objectBit = 1;  ///< What `Camera::RenderObjectBits` writes for it.

    bool operator==(const RenderProperties&) const = default;
};

}  // namespace Kestrane
