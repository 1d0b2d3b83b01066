#pragma once

#include "Engine/core/Fields.h"

namespace Kestrane {

/// Distances inward from the four edges of a rectangle. In JSON: one number for all, [horizontal, vertical], or [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Rect Shrink(const Rect& rect) const { return Rect::FromMinMax(rect.Min() + Low(), rect.Max() - High()); }
    Rect Grow(const Rect& rect) const { return Rect::FromMinMax(rect.Min() - Low(), rect.Max() + High()); }
    bool operator==(const Insets&) const = default;
};

KESTRANE_DECLARE_CODEC(Insets);

/// Where content sits in a larger rectangle.
KESTRANE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The aligned point, from (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 AlignmentPoint(Alignment alignment) { return Vec2(int(alignment) % 3, 2 - int(alignment) / 3) / 2.0f; }

/// A rectangle of `size` whose `point` (0..1) lies on the same point of `area`.
inline Rect Aligned(const Rect& area, Vec2 size, Vec2 point) {
    const Vec2 corner = area.Min() + (area.Size() - size) * point;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace Kestrane
