// Between a rectangle's own plane and screen pixels, for overlay and world canvases alike.
#pragma once

#include <optional>

#include "Engine/core/Math.h"

namespace Kestrane {

Vec2 Project(const Mat4& toClip, Vec2 local);
/// The point of the plane that is seen at `screen`; nothing when the plane has collapsed.
std::optional<Vec2> Unproject(const Mat4& toClip, Vec2 screen);
Rect ProjectedBox(const Mat4& toClip, const Rect& local);

/// The box around the corners of `rect` once they have been through `map`.
template <class Map>
Rect MappedBox(const Rect& rect, Map map) {
    Vec2 min(Infinity), max(-Infinity);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = map(rect.Min() + corner * rect.Size());
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace Kestrane
