/*
 * Builds closed blocks of known size as input for the cutting tests. TestBlock works out the
 * corners of each face and AddQuad turns them into triangles of the outside surface.
 */
#pragma once

#include <vector>

#include "Engine/physics/cutting/CutMesh.h"

namespace Kestrane {

// The corners must lie in one plane and run counter-clockwise seen from outside, since the first
// three decide the normal. Vertices are not shared between quads, so edges stay sharp.
inline void AddQuad(CutMesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (Vec3 corner : {a, b, c, d}) mesh.vertices.push_back({corner, glm::normalize(glm::cross(b - a, c - a))});
    for (uint32_t i : {0, 1, 2, 0, 2, 3}) mesh.outside.push_back(first + i);
}

/// A block standing on y = 0; with a `window`, a frame around a centred hole of that size.
inline CutMesh TestBlock(Vec3 size, Vec2 window = Vec2(0)) {
    // The index wraps round, so i + 1 is valid for the last side. With a height of 2, a window 1
    // high runs from (2 - 1) / 2 = 0.5 to 1.5.
    const auto corner = [&](Vec2 extent, int i, float side) {
        constexpr float X[] = {-1, 1, 1, -1}, Y[] = {-1, -1, 1, 1};
        return Vec3(X[i % 4] * extent.x, Y[i % 4] * extent.y + size.y, side * size.z) / 2.0f;
    };
    const Vec2 outer(size);
    CutMesh mesh;
    for (int i = 0; i < 4; ++i) {
        AddQuad(mesh, corner(outer, i, -1), corner(outer, i + 1, -1), corner(outer, i + 1, 1), corner(outer, i, 1));
        if (window.x == 0) continue;
        // The sides are swapped compared with the outer wall, which makes these faces look into
        // the hole.
        AddQuad(mesh, corner(window, i, 1), corner(window, i + 1, 1), corner(window, i + 1, -1), corner(window, i, -1));
        AddQuad(mesh, corner(outer, i, 1), corner(outer, i + 1, 1), corner(window, i + 1, 1), corner(window, i, 1));
        AddQuad(mesh, corner(window, i, -1), corner(window, i + 1, -1), corner(outer, i + 1, -1), corner(outer, i, -1));
    }
    if (window.x == 0) {
        AddQuad(mesh, corner(outer, 0, 1), corner(outer, 1, 1), corner(outer, 2, 1), corner(outer, 3, 1));
        AddQuad(mesh, corner(outer, 3, -1), corner(outer, 2, -1), corner(outer, 1, -1), corner(outer, 0, -1));
    }
    return mesh;
}

}  // namespace Kestrane
