/*
 * Cuts a closed triangle mesh with planes and keeps it closed. The mesh becomes shells of faces
 * wound outward; a cut trims the faces of a shell, gathers the new edges in a rim, chains them
 * into loops and closes these with faces marked as inside. Points are matched bit for bit, so code
 * that creates or moves one must give the same result for every face that shares it. Winding is
 * turned outward on the way in and back on the way out, which lets the volume and containment sums
 * rely on its sign.
 */
#include "Engine/physics/cutting/Solid.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <utility>

#include "Engine/physics/cutting/Outline.h"

namespace Kestrane {
namespace {

using Corner = Solid::Corner;
using Face = Solid::Face;
using Shell = Solid::Shell;
using PointKey = std::array<double, 3>;

// A power of two, so multiples of it are exact in double precision and equal grid points compare
// equal.
constexpr double WeldGrid = 1.0 / 65536;  ///< Metres: source positions are snapped to it, which closes seams left by rounding.
constexpr double OnPlane = 1e-9;          ///< Metres.

PointKey KeyOf(const Corner& corner) { return {corner.position.x, corner.position.y, corner.position.z}; }

/// Groups faces that hang together by shared points.
std::vector<Shell> SplitConnected(const Shell& faces) {
    // A union-find forest: each face starts as its own leader, and `find` shortens the path as it
    // climbs.
    std::vector<size_t> leader(faces.size());
    std::iota(leader.begin(), leader.end(), 0);
    const auto find = [&](size_t i) {
        while (leader[i] != i) i = leader[i] = leader[leader[i]];
        return i;
    };
    std::map<PointKey, size_t> firstFaceAt;
    // The first face seen at a point stands for it, and each later face there joins that face's
    // group. If faces 0 and 1 share a point and 1 and 2 another, all three end up together.
    for (size_t i = 0; i < faces.size(); ++i)
        for (const Corner& corner : faces[i].corners) leader[find(i)] = find(firstFaceAt.try_emplace(KeyOf(corner), i).first->second);

    std::map<size_t, Shell> groups;
    for (size_t i = 0; i < faces.size(); ++i) groups[find(i)].push_back(faces[i]);
    std::vector<Shell> shells;
    for (auto& [_, shell] : groups) shells.push_back(std::move(shell));
    return shells;
}

double Height(const CutPlane& plane, const Corner& corner) {
    const double height = glm::dot(plane.normal, corner.position) - plane.offset;
    // Snapping to exactly 0 makes a corner on the plane count as kept, and every face that shares
    // the corner decides alike.
    return std::abs(height) < OnPlane ? 0 : height;
}

Corner Blend(const Corner& a, const Corner& b, double t) {
    const auto f = static_cast<float>(t);
    return {a.position + (b.position - a.position) * t, a.normal + (b.normal - a.normal) * f, a.uv + (b.uv - a.uv) * f,
            a.color + (b.color - a.color) * f};
}

/// Always measured from the kept end, so both faces along an edge get the very same point.
Corner Crossing(const CutPlane& plane, const Corner& kept, const Corner& lost) {
    const double from = Height(plane, kept);
    // With the kept end at height -1 and the lost end at 3, t is -1 / (-1 - 3) = 0.25. A kept end
    // on the plane gives t = 0 and so its own position, unchanged.
    return Blend(kept, lost, from / (from - Height(plane, lost)));
}

/// The edges of a cap: for each start point, the corner it leads to.
using Rim = std::multimap<PointKey, Corner>;

void ClipFace(const CutPlane& plane, Face& face, Rim& rim) {
    const auto isKept = [&](const Corner& corner) { return Height(plane, corner) <= 0; };
    if (std::ranges::all_of(face.corners, isKept)) return;
    std::vector<Corner> corners = std::exchange(face.corners, {});
    // Starting at a kept corner puts each way out before the way back in, so `face.corners` isn't
    // empty when `entry` needs its last corner. With no corner kept, nothing is appended and the
    // empty face is left for Clip to erase.
    std::ranges::rotate(corners, std::ranges::find_if(corners, isKept));

    const auto append = [&](const Corner& corner) {
        // A corner on the plane and the crossing computed from it have the same position; one of
        // them is enough.
        if (face.corners.empty() || face.corners.back().position != corner.position) face.corners.push_back(corner);
    };
    for (size_t i = 0; i < corners.size(); ++i) {
        const Corner &from = corners[i], &to = corners[(i + 1) % corners.size()];
        if (isKept(from)) append(from);
        if (isKept(from) && !isKept(to)) append(Crossing(plane, from, to));
        if (isKept(from) || !isKept(to)) continue;
        const Corner entry = Crossing(plane, to, from);
        // The trimmed face runs from exit to entry, so the cap's edge runs from entry to exit, as
        // two faces along one edge must. A face that keeps just an edge on the plane still adds it
        // here before being erased, because the kept face across that edge needs a neighbour.
        if (entry.position != face.corners.back().position) rim.emplace(KeyOf(entry), face.corners.back());
        append(entry);
    }
    // When the first corner lies on the plane, the last entry falls on it again.
    if (face.corners.size() > 1 && face.corners.front().position == face.corners.back().position) face.corners.pop_back();
}

/// Follows the rim's edges into loops of indices into `corners`.
std::vector<Outline> ChainLoops(Rim rim, std::vector<Corner>& corners) {
    // The rim is a copy used up edge by edge. Edges A to B, B to C and C to A add the corners B,
    // C, A, ending when the start comes round.
    std::vector<Outline> loops;
    while (!rim.empty()) {
        const PointKey start = rim.begin()->first;
        Outline loop;
        for (auto edge = rim.begin(); edge != rim.end();) {
            loop.push_back(static_cast<int>(corners.size()));
            corners.push_back(rim.extract(edge).mapped());
            // The lookup is exact and relies on both faces along an edge having computed the same
            // crossing. A chain with no next edge ends here too.
            edge = KeyOf(corners.back()) == start ? rim.end() : rim.find(KeyOf(corners.back()));
        }
        // The corners of a dropped loop stay in the list, so the indices of other loops remain
        // valid.
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

void Cap(const CutPlane& plane, Rim rim, Shell& shell) {
    std::vector<Corner> corners;
    std::vector<Outline> loops = ChainLoops(std::move(rim), corners);
    // The axis is chosen to be far from parallel to the normal, which would make the cross product
    // vanish: a unit normal with x of 0.6 or more has a y of at most 0.8.
    const glm::dvec3 u =
        glm::normalize(glm::cross(plane.normal, std::abs(plane.normal.x) < 0.6 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0)));
    // In this order u, v and the normal are right-handed, so loops counter-clockwise about the
    // normal are counter-clockwise in 2D too, as FillOutlines expects of outer outlines.
    const glm::dvec3 v = glm::cross(plane.normal, u);

    std::vector<glm::dvec2> points;
    Vec4 color(0);
    for (const Corner& corner : corners) {
        points.emplace_back(glm::dot(corner.position, u), glm::dot(corner.position, v));
        color += corner.color / static_cast<float>(corners.size());
    }
    for (const Outline& polygon : FillOutlines(points, std::move(loops))) {
        Face& face = shell.emplace_back(Face{{}, true});
        // The kept side lies below the plane, so its normal points out of the solid. The plane
        // coordinates double as texture coordinates.
        for (int i : polygon) face.corners.push_back({corners[i].position, Vec3(plane.normal), Vec2(points[i]), color});
    }
}

// Fans each face out from its first corner, which covers it without overlap because faces are
// convex.
template <class Visit>
void ForEachTriangle(const std::vector<Shell>& shells, Visit visit) {
    for (const Shell& shell : shells)
        for (const Face& face : shell)
            for (size_t i = 2; i < face.corners.size(); ++i) visit(face, face.corners[0], face.corners[i - 1], face.corners[i]);
}

Face FlatInsideTriangle(const Corner& a, const Corner& b, const Corner& c) {
    Face face{{a, b, c}, true};
    const glm::dvec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle without area has no direction to normalise and keeps the normals it came with.
    if (glm::length(normal) > 0)
        for (Corner& corner : face.corners) corner.normal = glm::normalize(normal);
    return face;
}

// Needs at least one ring; with none it appends nothing and the face is gone. A triangle in 3
// rings gives 3 * (2 + 2 + 1) = 15 triangles.
void AppendRings(const Face& face, int rings, const std::function<glm::dvec3(glm::dvec3)>& offset, Shell& out) {
    const size_t count = face.corners.size();
    Corner centre = face.corners[0];
    // A running mean: weights of 1/2, then 1/3, and so on leave every corner with an equal share.
    for (size_t i = 1; i < count; ++i) centre = Blend(centre, face.corners[i], 1.0 / static_cast<double>(i + 1));
    const auto at = [&](int ring, size_t i) {
        // The outer ring is shared with neighbouring faces and returned unmoved, which keeps the
        // shell closed.
        if (ring == 0) return face.corners[i % count];
        Corner corner = ring == rings ? centre : Blend(face.corners[i % count], centre, static_cast<double>(ring) / rings);
        // `at` computes a shared point anew for each triangle, so `offset` must return the same
        // value for the same position.
        corner.position += offset(corner.position);
        return corner;
    };
    for (int ring = 0; ring < rings; ++ring)
        for (size_t i = 0; i < count; ++i) {
            out.push_back(FlatInsideTriangle(at(ring, i), at(ring, i + 1), at(ring + 1, i)));
            // In the last ring the inner points all coincide at the centre, so the second triangle
            // would have no area.
            if (ring + 1 < rings) out.push_back(FlatInsideTriangle(at(ring, i + 1), at(ring + 1, i + 1), at(ring + 1, i)));
        }
}

}  // namespace

Solid::Solid(const CutMesh& mesh) : _reversed(mesh.SignedVolume() < 0) {
    Shell faces;
    for (const auto* indices : {&mesh.outside, &mesh.inside})
        for (size_t i = 0; i + 2 < indices->size(); i += 3) {
            Face face{{}, indices == &mesh.inside};
            for (size_t k = 0; k < 3; ++k) {
                // A negative volume means the triangles face inward; reading their corners
                // backwards turns them outward.
                const CutVertex& vertex = mesh.vertices[(*indices)[i + (_reversed ? 2 - k : k)]];
                face.corners.push_back(
                    {glm::round(glm::dvec3(vertex.position) / WeldGrid) * WeldGrid, vertex.normal, vertex.uv, vertex.color});
            }
            faces.push_back(std::move(face));
        }
    _shells = SplitConnected(faces);
}

void Solid::Clip(const CutPlane& plane) {
    // The rim has to be complete before it is chained, so all faces of a shell are clipped before
    // its cap is made.
    for (Shell& shell : _shells) {
        Rim rim;
        for (Face& face : shell) ClipFace(plane, face, rim);
        std::erase_if(shell, [](const Face& face) { return face.corners.size() < 3; });
        Cap(plane, std::move(rim), shell);
    }
    std::erase_if(_shells, [](const Shell& shell) { return shell.empty(); });
}

// Each shell is emptied first and refilled while its old faces are walked, so new triangles aren't
// divided again.
void Solid::RoughenInside(int rings, const std::function<glm::dvec3(glm::dvec3)>& offset) {
    for (Shell& shell : _shells)
        for (Face& face : std::exchange(shell, {})) {
            if (face.inside)
                AppendRings(face, rings, offset, shell);
            else
                shell.push_back(std::move(face));
        }
}

std::vector<Solid> Solid::Islands() const {
    std::vector<Solid> islands;
    // Shells are split one by one, so two that overlap become separate solids even where they
    // touch.
    for (const Shell& shell : _shells)
        for (Shell& piece : SplitConnected(shell)) {
            islands.emplace_back()._shells.push_back(std::move(piece));
            islands.back()._reversed = _reversed;
        }
    return islands;
}

bool Solid::Contains(glm::dvec3 point) const {
    double halfSolidAngle = 0;  // 2 pi for each shell around the point
    ForEachTriangle(_shells, [&](const Face&, const Corner& p, const Corner& q, const Corner& r) {
        const glm::dvec3 a = p.position - point, b = q.position - point, c = r.position - point;
        const double la = glm::length(a), lb = glm::length(b), lc = glm::length(c);
        // Half the solid angle of the triangle seen from the point, signed by its winding. atan2
        // keeps the right quadrant when the second argument is negative, as for a large triangle
        // close by.
        halfSolidAngle +=
            std::atan2(glm::dot(a, glm::cross(b, c)), la * lb * lc + glm::dot(a, b) * lc + glm::dot(b, c) * la + glm::dot(c, a) * lb);
    });
    // The sum is near 0 outside and 2 pi inside, so pi is the threshold farthest from rounding
    // errors on either side.
    return halfSolidAngle > std::numbers::pi;
}

// Adds signed tetrahedra from the origin to each triangle; those outside the solid cancel out.
// Where shells overlap, the shared space counts once for each.
double Solid::Volume() const {
    double sum = 0;
    ForEachTriangle(_shells, [&](const Face&, const Corner& a, const Corner& b, const Corner& c) {
        sum += glm::dot(a.position, glm::cross(b.position, c.position));
    });
    return sum / 6;
}

std::pair<glm::dvec3, glm::dvec3> Solid::MinMax() const {
    // Without any triangle this inverted box is returned as it is, with low above high.
    glm::dvec3 low(std::numeric_limits<double>::max()), high = -low;
    ForEachTriangle(_shells, [&](const Face&, const Corner& a, const Corner& b, const Corner& c) {
        for (const Corner* corner : {&a, &b, &c}) {
            low = glm::min(low, corner->position);
            high = glm::max(high, corner->position);
        }
    });
    return {low, high};
}

CutMesh Solid::ToMesh() const {
    CutMesh mesh;
    // Corners share a vertex when all 12 floats match, so a differing normal, texture coordinate
    // or colour keeps an edge hard.
    std::map<std::array<float, 12>, uint32_t> known;
    const auto indexOf = [&](const Corner& corner) {
        const CutVertex vertex{Vec3(corner.position), corner.normal, corner.uv, corner.color};
        const auto& [p, n, uv, c] = vertex;
        const auto [entry, isNew] =
            known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a}, static_cast<uint32_t>(mesh.vertices.size()));
        if (isNew) mesh.vertices.push_back(vertex);
        return entry->second;
    };
    ForEachTriangle(_shells, [&](const Face& face, const Corner& a, const Corner& b, const Corner& c) {
        // Slivers are dropped on output but stay in the shells, where removing them would open a
        // gap.
        if (glm::length(glm::cross(b.position - a.position, c.position - a.position)) < 1e-10) return;
        auto& indices = face.inside ? mesh.inside : mesh.outside;
        // Source corners 0 1 2 of a reversed mesh are stored as 2 1 0 and written as 2 0 1, which
        // is the source winding again.
        indices.insert(indices.end(), {indexOf(a), indexOf(_reversed ? c : b), indexOf(_reversed ? b : c)});
    });
    return mesh;
}

}  // namespace Kestrane
