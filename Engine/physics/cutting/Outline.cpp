/*
 * Fills flat outlines, holes included, with convex polygons. The sign of an outline's area sorts
 * it into outers or holes, each hole is spliced into the smallest outer around it, and the single
 * loops that result are clipped ear by ear until the rest is convex. The polygons reuse the
 * caller's indices and no point is added, so their edges match whatever else is built on the same
 * points.
 */
#include "Engine/physics/cutting/Outline.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace Kestrane {
namespace {

using Point = glm::dvec2;
using Points = std::vector<Point>;

constexpr double Flat = 1e-12;  ///< Square metres: a turn below this is a straight line.

// Twice the signed area of the triangle, positive for a left turn: (0,0), (1,0), (1,1) gives 1 * 1
// - 0 * 1 = 1.
double Turn(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The index wraps, so callers reach the corner before `i` by adding size - 1; subtracting 1 from
// an unsigned 0 would not.
Point At(const Points& points, const Outline& outline, size_t i) { return points[outline[i % outline.size()]]; }

double Area(const Points& points, const Outline& outline) {
    double sum = 0;
    for (size_t i = 0; i < outline.size(); ++i) sum += Turn({0, 0}, At(points, outline, i), At(points, outline, i + 1));
    return sum / 2;
}

bool Encloses(const Points& points, const Outline& outline, Point p) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point a = At(points, outline, i), b = At(points, outline, i + 1);
        // Counts the edges crossed by a ray to the right; an odd count means inside. Testing one
        // end with > on both sides lets a corner at the ray's height count once, and rules out
        // level edges before the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside;
}

bool IsConvex(const Points& points, const Outline& outline) {
    for (size_t i = 0; i < outline.size(); ++i) {
        // The tolerance lets corners along a straight run pass as convex, so they stay in the
        // polygon.
        const auto behindEdge = [&](int p) { return Turn(At(points, outline, i), At(points, outline, i + 1), points[p]) < -1e-9; };
        if (std::ranges::any_of(outline, behindEdge)) return false;
    }
    return true;
}

bool Crosses(const Points& points, const Outline& outline, Point from, Point to) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point a = At(points, outline, i), b = At(points, outline, i + 1);
        // Both products must be strictly negative, so edges that merely touch the slit at an end,
        // as those at its target corner do, don't block it.
        if (Turn(from, to, a) * Turn(from, to, b) < 0 && Turn(a, b, from) * Turn(a, b, to) < 0) return true;
    }
    return false;
}

/// Whether `target` lies in the filled wedge at corner `i`.
bool OpensToward(const Points& points, const Outline& outline, size_t i, Point target) {
    const Point before = At(points, outline, i + outline.size() - 1), corner = At(points, outline, i), after = At(points, outline, i + 1);
    const bool leftOfIncoming = Turn(before, corner, target) > 0, leftOfOutgoing = Turn(corner, after, target) > 0;
    // At a convex corner the wedge is where both half planes overlap; at a reflex corner either
    // one is enough. This also tells apart the two copies of a corner that an earlier slit left
    // behind.
    return Turn(before, corner, after) > 0 ? leftOfIncoming && leftOfOutgoing : leftOfIncoming || leftOfOutgoing;
}

/// Joins a hole, which starts at its rightmost point, to the outline around it by a slit to the nearest corner in sight on its right.
void Bridge(const Points& points, Outline& outer, const Outline& hole) {
    const Point from = points[hole.front()];
    size_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (size_t i = 0; i < outer.size(); ++i) {
        const Point to = At(points, outer, i);
        const double distance = glm::distance(from, to);
        if (to.x < from.x || distance >= bestDistance || !OpensToward(points, outer, i, from) || Crosses(points, outer, from, to)) continue;
        best = i;
        bestDistance = distance;
    }
    Outline detour = hole;
    // The slit is walked both ways, so two corners appear twice: outer 0 1 2 3 with hole 4 5 6
    // joined at corner 1 becomes 0 1 4 5 6 4 1 2 3.
    detour.insert(detour.end(), {hole.front(), outer[best]});
    outer.insert(outer.begin() + static_cast<ptrdiff_t>(best) + 1, detour.begin(), detour.end());
}

bool IsEar(const Points& points, const Outline& outline, size_t i) {
    const Point a = At(points, outline, i + outline.size() - 1), b = At(points, outline, i), c = At(points, outline, i + 1);
    return Turn(a, b, c) > Flat && std::ranges::none_of(outline, [&](int index) {
               const Point p = points[index];
               // Slit corners occur twice under the same position, hence the comparison by
               // position. Points on the triangle's border also block the ear, or the new diagonal
               // would run through a corner and leave a T-junction.
               return p != a && p != b && p != c && Turn(a, b, p) >= -Flat && Turn(b, c, p) >= -Flat && Turn(c, a, p) >= -Flat;
           });
}

/// The first ear; a degenerate outline has none and gives up its flattest corner instead.
size_t NextCornerToClip(const Points& points, const Outline& outline) {
    size_t flattest = 0;
    double leastTurn = std::numeric_limits<double>::max();
    for (size_t i = 0; i < outline.size(); ++i) {
        if (IsEar(points, outline, i)) return i;
        const double turn = std::abs(Turn(At(points, outline, i + outline.size() - 1), At(points, outline, i), At(points, outline, i + 1)));
        if (turn < leastTurn) std::tie(flattest, leastTurn) = std::pair(i, turn);
    }
    return flattest;
}

void ClipEars(const Points& points, Outline outline, std::vector<Outline>& polygons) {
    // Each pass removes one corner, whether or not a true ear was found, so the loop ends.
    while (outline.size() > 3 && !IsConvex(points, outline)) {
        const size_t i = NextCornerToClip(points, outline), count = outline.size();
        polygons.push_back({outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]});
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
    }
    polygons.push_back(std::move(outline));
}

}  // namespace

std::vector<Outline> FillOutlines(const Points& points, std::vector<Outline> outlines) {
    std::vector<Outline> outers, holes, polygons;
    for (Outline& outline : outlines) (Area(points, outline) < -Flat ? holes : outers).push_back(std::move(outline));

    for (Outline& hole : holes) std::ranges::rotate(hole, std::ranges::max_element(hole, {}, [&](int p) { return points[p].x; }));
    // Rightmost hole first: slits run to the right, so the holes one could meet there are already
    // part of the outline.
    std::ranges::stable_sort(holes, std::greater{}, [&](const Outline& hole) { return points[hole.front()].x; });
    // Smallest first, so a hole in an island that itself lies within a larger hole finds the
    // island before the outline around both.
    std::ranges::stable_sort(outers, {}, [&](const Outline& outer) { return Area(points, outer); });
    for (const Outline& hole : holes) {
        const auto around =
            std::ranges::find_if(outers, [&](const Outline& outer) { return Encloses(points, outer, points[hole.front()]); });
        // A hole that no outer encloses is left out.
        if (around != outers.end()) Bridge(points, *around, hole);
    }

    for (Outline& outer : outers) ClipEars(points, std::move(outer), polygons);
    return polygons;
}

}  // namespace Kestrane
