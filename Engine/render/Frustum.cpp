/*
 * Extracts six inward-facing planes from a matrix and tests boxes against them.
 */
#include "Engine/render/Frustum.h"

namespace Kestrane {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // The corner farthest along the normal decides; only the sign counts, so the planes need
        // no normalising.
        return glm::dot(Vec3(plane), box.center) + plane.w + glm::dot(glm::abs(Vec3(plane)), box.Extents()) >= 0;
    });
}

}  // namespace Kestrane
