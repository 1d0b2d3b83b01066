#pragma once

#include <array>

#include "Engine/core/Math.h"

namespace Kestrane {

/// The part of the world that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// False only for a box that is certainly outside.
    bool Touches(const Bounds& box) const;

    /// Each (normal, offset) is positive on the inside.
    const std::array<Vec4, 6>& Planes() const { return _planes; }

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace Kestrane
