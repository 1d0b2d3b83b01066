/*
 * Splits a triangle mesh into convex hulls with HACD. `Weld` first turns both index lists into one
 * indexed mesh with shared vertices and a uniform winding, then the library clusters its triangles
 * and the corners of each cluster's hull are copied out. A mesh without usable triangles gives no
 * hulls.
 */
#include "Engine/physics/cutting/ConvexDecomposition.h"

#include <HACD/hacdHACD.h>

#include <array>
#include <map>

namespace Kestrane {
namespace {

using HacdPoint = HACD::Vec3<HACD::Real>;
using HacdTriangle = HACD::Vec3<long>;

constexpr double WorkingSize = 1000;  ///< The mesh is scaled to about twice this across, and concavity is measured at that scale.

/// The decomposition walks across shared edges, so vertices that differ only in normal or colour are merged.
void Weld(const CutMesh& mesh, std::vector<HacdPoint>& points, std::vector<HacdTriangle>& triangles) {
    std::map<std::array<float, 3>, long> known;
    const auto indexOf = [&](uint32_t vertex) {
        const Vec3 p = mesh.vertices[vertex].position;
        // The index offered is the one the point will get if it is new. Positions must match
        // exactly to merge.
        const auto [entry, isNew] = known.try_emplace({p.x, p.y, p.z}, std::ssize(points));
        if (isNew) points.emplace_back(p.x, p.y, p.z);
        return entry->second;
    };
    // A negative volume means the triangles face inwards, so two corners are swapped to turn them.
    const bool reversed = mesh.SignedVolume() < 0;
    for (const auto* indices : {&mesh.outside, &mesh.inside})
        for (size_t i = 0; i + 2 < indices->size(); i += 3) {
            const long a = indexOf((*indices)[i]), b = indexOf((*indices)[i + 1]), c = indexOf((*indices)[i + 2]);
            // Welding can collapse a thin triangle onto an edge or a point.
            if (a != b && b != c && c != a) triangles.emplace_back(a, reversed ? c : b, reversed ? b : c);
        }
}

}  // namespace

std::vector<std::vector<Vec3>> DecomposeIntoConvexHulls(const CutMesh& mesh, unsigned resolution) {
    std::vector<HacdPoint> points;
    std::vector<HacdTriangle> triangles;
    Weld(mesh, points, triangles);
    if (triangles.empty()) return {};

    HACD::HACD hacd;
    hacd.SetPoints(points.data());
    hacd.SetNPoints(points.size());
    hacd.SetTriangles(triangles.data());
    hacd.SetNTriangles(triangles.size());
    hacd.SetScaleFactor(WorkingSize);
    // At resolution 1000 a cube 2000 across has 10 cells a side, each 200 wide, and the limit is
    // 4000 / 10 = 400, or two cells.
    hacd.SetConcavity(4 * WorkingSize / std::cbrt(std::max(1u, resolution)));
    // The least number of pieces, so a convex mesh may stay whole.
    hacd.SetNClusters(1);
    hacd.SetAddFacesPoints(true);
    hacd.SetAddExtraDistPoints(true);
    hacd.Compute(true);

    std::vector<std::vector<Vec3>> hulls(hacd.GetNClusters());
    for (size_t i = 0; i < hulls.size(); ++i) {
        std::vector<HacdPoint> corners(hacd.GetNPointsCH(i));
        std::vector<HacdTriangle> faces(hacd.GetNTrianglesCH(i));
        hacd.GetCH(i, corners.data(), faces.data());
        for (const HacdPoint& corner : corners) hulls[i].emplace_back(corner.X(), corner.Y(), corner.Z());
    }
    return hulls;
}

}  // namespace Kestrane
