#pragma once

#include <array>
#include <vector>

#include "Engine/core/Math.h"

namespace Kestrane {

class Texture;

/// What the effect shader does to a batch. Lengths are in screen pixels.
struct DrawEffect {
    Rect area;  ///< What shine and dissolve sweep over.
    float shine = 0;
    float dissolve = 0;
    float blur = 0;
    Color edgeColor;
    Rect uvBounds;  ///< The blur samples nothing outside.
    /// Above 0, the seconds of a flame's clock: the batch burns over `area` instead of showing its picture, and each vertex colour
    /// is a seed that sets that flame's flicker apart from its neighbours'.
    float flame = 0;

    bool IsActive() const { return (shine > 0 && shine < 1) || dissolve > 0 || blur > 0 || flame > 0; }
    bool operator==(const DrawEffect&) const = default;
};

enum class StencilUse {
    Inside,   ///< Draws where all enclosing masks are.
    Outside,  ///< Draws where they are not.
    Raise,    ///< Enters a mask: draws only to the stencil.
    Lower,    ///< Leaves it.
};

/// Everything that two triangles must share to be drawn by one call.
struct DrawState {
    const Texture* texture = nullptr;
    Rect clip;  ///< Screen pixels.
    StencilUse stencil = StencilUse::Inside;
    int maskDepth = 0;
    DrawEffect effect;

    bool operator==(const DrawState&) const = default;
};

/// Images and letters go through one branch-free formula, `clamp(texel * gain + bias) * color`, and so share draw calls.
struct DrawVertex {
    Vec4 position;  ///< Clip space.
    Vec2 uv;
    std::array<uint8_t, 4> color;  ///< Premultiplied; with alpha 0 it adds light.
    Vec3 shading;                  ///< Gain, bias, and the share of grey.
};

/// One frame of the interface as triangles in drawing order.
struct DrawList {
    struct Batch {
        DrawState state;
        int first = 0;  ///< In `indices`.
        int count = 0;
    };

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

    /// Builds one of the shaders that `Submit` may draw with and has not built yet; false when none is left. A blurred or sweeping
    /// batch needs a shader of its own, and building one took a software driver several milliseconds of the frame that first drew it.
    static bool BuildNextShader();

    void Clear();
    /// Draws into the bound target, which is `size` pixels large and has a stencil buffer.
    void Submit(Vec2 size) const;
};

}  // namespace Kestrane
