/*
 * Holds the geometry of boxes, capsules and convex hulls in two forms. The exact one answers
 * queries through ClosestPoint and Reach, and the shared Sweep builds on ClosestPoint; the other
 * is a Bullet shape that Simulated makes on first use and keeps. Shapes are placed around the
 * origin, and a hull reports through Offset how far it was shifted to get there. Building a hull
 * has a fixed order: corners, faces, then centring, which needs the faces for the volume.
 */
#include "Engine/physics/ConvexShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <array>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

#include "Engine/physics/bullet/BulletMath.h"

namespace Kestrane {
namespace {

constexpr float Skin = 0.02f;            ///< Metres of rounding on simulated corners; contacts shallower than this are cheap to find.
constexpr float Clearance = 0.002f;      ///< Metres by which a simulated hull is too small, so that chunks cut from one mesh do not press.
constexpr float TouchTolerance = 1e-4f;  ///< Metres.
// A sweep that has not landed after this many advances counts as a miss.
constexpr int MaxSweepSteps = 32;

class BoxShape final : public ConvexShape {
public:
    explicit BoxShape(Vec3 halfExtents) : _half(halfExtents) {}

    Vec3 ClosestPoint(Vec3 point) const override { return glm::clamp(point, -_half, _half); }
    // Farthest extent along a direction: half extents (1, 2, 3) and direction (0.6, 0.8, 0) give
    // 0.6 + 1.6 = 2.2.
    float Reach(Vec3 direction) const override { return glm::dot(glm::abs(direction), _half); }
    float Volume() const override { return 8 * _half.x * _half.y * _half.z; }

private:
    std::unique_ptr<btConvexShape> MakeSimulated() const override { return std::make_unique<btBoxShape>(ToBullet(_half)); }

    Vec3 _half;
};

class CapsuleShape final : public ConvexShape {
public:
    CapsuleShape(float radius, float halfLength, int axis) : _radius(radius), _halfLength(halfLength), _axis(axis) {}

    Vec3 ClosestPoint(Vec3 point) const override {
        Vec3 core(0);
        core[_axis] = std::clamp(point[_axis], -_halfLength, _halfLength);
        const float distance = glm::distance(point, core);
        // Points inside return before the division, so a distance of 0 is never divided by.
        return distance <= _radius ? point : core + (point - core) * (_radius / distance);
    }
    float Reach(Vec3 direction) const override { return std::abs(direction[_axis]) * _halfLength + _radius; }
    float Volume() const override { return std::numbers::pi_v<float> * _radius * _radius * (_radius * 4 / 3 + 2 * _halfLength); }

private:
    std::unique_ptr<btConvexShape> MakeSimulated() const override {
        if (_halfLength <= 0) return std::make_unique<btSphereShape>(_radius);
        if (_axis == 0) return std::make_unique<btCapsuleShapeX>(_radius, 2 * _halfLength);
        if (_axis == 2) return std::make_unique<btCapsuleShapeZ>(_radius, 2 * _halfLength);
        return std::make_unique<btCapsuleShape>(_radius, 2 * _halfLength);
    }

    float _radius, _halfLength;
    int _axis;
};

// The ends must differ, or this divides 0 by 0. AddFace refuses triangles thin enough for that.
Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    const Vec3 along = b - a;
    return a + along * std::clamp(glm::dot(point - a, along) / glm::dot(along, along), 0.0f, 1.0f);
}

class HullShape final : public ConvexShape {
public:
    explicit HullShape(std::span<const Vec3> points) {
        btConvexHullComputer hull;
        hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
        // Takes the caller's points, not the computer's rounded ones, in the order of its
        // vertices, so that the vertex numbers in its edges index _corners.
        for (int i = 0; i < hull.vertices.size(); ++i) _corners.push_back(points[hull.original_vertex_index[i]]);
        for (int i = 0; i < hull.faces.size(); ++i) AddFace(hull.edges[hull.faces[i]]);
        CentreOnCentroid();
    }

    Vec3 ClosestPoint(Vec3 point) const override {
        Vec3 best = point;
        float bestDistance = std::numeric_limits<float>::max();
        for (const Triangle& triangle : _triangles) {
            const float height = Height(triangle, point);
            // A face seen from behind cannot hold the closest point, and the height is a lower
            // bound on the distance, so higher faces than the best are skipped. Inside the hull no
            // face passes, and the point itself comes back.
            if (height <= 0 || height >= bestDistance) continue;
            const Vec3 candidate = ClosestOnTriangle(triangle, point - triangle.normal * height);
            if (const float distance = glm::distance(point, candidate); distance < bestDistance)
                std::tie(best, bestDistance) = std::pair(candidate, distance);
        }
        return best;
    }

    bool IsWithin(Vec3 point, float distance) const override {
        return !IsSeparated(point, distance) && ConvexShape::IsWithin(point, distance);
    }

    std::optional<Vec3> ClosestIfWithin(Vec3 point, float distance) const override {
        return IsSeparated(point, distance) ? std::nullopt : ConvexShape::ClosestIfWithin(point, distance);
    }

    float Reach(Vec3 direction) const override {
        // Starting at 0 is right because the origin lies in the hull once CentreOnCentroid has
        // shifted the corners.
        float reach = 0;
        for (const Vec3& corner : _corners) reach = std::max(reach, glm::dot(corner, direction));
        return reach;
    }

    float Volume() const override { return _volume; }
    Vec3 Offset() const override { return _centroid; }

private:
    struct Triangle {
        std::array<int, 3> corners;
        Vec3 normal;
    };

    void AddFace(const btConvexHullComputer::Edge& first) {
        const int a = first.getSourceVertex();
        // Fans the face out from its first corner: a face 0, 1, 2, 3 gives (0, 1, 2) and (0, 2,
        // 3), and the edge back to 0 ends the loop.
        for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != a; edge = edge->getNextEdgeOfFace()) {
            const int b = edge->getSourceVertex(), c = edge->getTargetVertex();
            const Vec3 normal = glm::cross(_corners[b] - _corners[a], _corners[c] - _corners[a]);
            if (glm::length(normal) > 1e-9f) _triangles.push_back({{a, b, c}, glm::normalize(normal)});
        }
    }

    void CentreOnCentroid() {
        const Vec3 apex = _corners.front();
        Vec3 moment(0);
        for (const Triangle& triangle : _triangles) {
            const Vec3 a = Corner(triangle, 0) - apex, b = Corner(triangle, 1) - apex, c = Corner(triangle, 2) - apex;
            // Signed volume of the tetrahedron from the apex to this triangle, whose centroid is
            // (a + b + c) / 4. Unit vectors along the three axes give volume 1/6 and centroid
            // (1/4, 1/4, 1/4).
            const float volume = glm::dot(a, glm::cross(b, c)) / 6;
            _volume += volume;
            moment += (a + b + c) * (volume / 4);
        }
        // A flat hull has almost no volume to divide by, so a corner serves as centre.
        _centroid = _volume > 1e-9f ? apex + moment / _volume : apex;
        // Must precede the filter below, whose Reach needs the origin inside the hull.
        for (Vec3& corner : _corners) corner -= _centroid;
        // The hull is found on a coarse grid, so a sliver between nearly collinear points can face anywhere: such a plane bounds nothing.
        std::erase_if(_triangles, [&](const Triangle& t) { return Reach(t.normal) > glm::dot(t.normal, Corner(t, 0)) + Clearance; });
    }

    /// A face's plane lies between the point and the hull, farther than `distance` from the point.
    bool IsSeparated(Vec3 point, float distance) const {
        return std::ranges::any_of(_triangles, [&](const Triangle& triangle) { return Height(triangle, point) > distance; });
    }

    Vec3 Corner(const Triangle& triangle, int i) const { return _corners[triangle.corners[i % 3]]; }
    float Height(const Triangle& triangle, Vec3 point) const { return glm::dot(triangle.normal, point - Corner(triangle, 0)); }

    Vec3 ClosestOnTriangle(const Triangle& triangle, Vec3 onPlane) const {
        Vec3 best = onPlane;
        float bestDistance = std::numeric_limits<float>::max();
        for (int i = 0; i < 3; ++i) {
            const Vec3 a = Corner(triangle, i), b = Corner(triangle, i + 1);
            // Not negative means onPlane lies on the inner side of this edge. With all three so,
            // it is in the triangle and returned unchanged; past a corner two edges can fail, and
            // the nearer candidate wins.
            if (glm::dot(glm::cross(b - a, onPlane - a), triangle.normal) >= 0) continue;
            const Vec3 candidate = ClosestOnSegment(a, b, onPlane);
            if (const float distance = glm::distance(onPlane, candidate); distance < bestDistance)
                std::tie(best, bestDistance) = std::pair(candidate, distance);
        }
        return best;
    }

    /// The skin grows outward from the points, so they are drawn in by as much first.
    std::unique_ptr<btConvexShape> MakeSimulated() const override {
        btConvexHullComputer core;
        // Shrinks the hull by 0.022, or by less when it is thin, since the last argument limits
        // the shrinking to half the hull's inner radius. The return value is the amount achieved.
        const float shrunk = core.compute(&_corners.front().x, sizeof(Vec3), static_cast<int>(_corners.size()), Skin + Clearance, 0.5f);
        auto shape = std::make_unique<btConvexHullShape>();
        for (int i = 0; i < core.vertices.size(); ++i) shape->addPoint(core.vertices[i], false);
        if (core.vertices.size() == 0) shape->addPoint({0, 0, 0}, false);
        // A full shrink of 0.022 leaves a margin of 0.02, so the surface ends 0.002 inside the
        // true one. The lower bound keeps some margin on very thin hulls.
        shape->setMargin(std::max(shrunk - Clearance, Clearance));
        shape->recalcLocalAabb();
        return shape;
    }

    std::vector<Vec3> _corners;
    std::vector<Triangle> _triangles;
    Vec3 _centroid{0};
    float _volume = 0;
};

}  // namespace

ConvexShape::ConvexShape() = default;
ConvexShape::~ConvexShape() = default;

std::shared_ptr<const ConvexShape> ConvexShape::Box(Vec3 halfExtents) { return std::make_shared<BoxShape>(halfExtents); }

std::shared_ptr<const ConvexShape> ConvexShape::Capsule(float radius, float halfLength, int axis) {
    return std::make_shared<CapsuleShape>(radius, halfLength, std::clamp(axis, 0, 2));
}

std::shared_ptr<const ConvexShape> ConvexShape::Hull(std::span<const Vec3> points) {
    // Fewer than four points enclose no volume and become a single point, which also keeps
    // HullShape from an empty list.
    if (points.size() < 4) return Capsule(0, 0, 0);
    return std::make_shared<HullShape>(points);
}

btConvexShape& ConvexShape::Simulated() const {
    if (!_simulated) _simulated = MakeSimulated();
    return *_simulated;
}

// The shape lies wholly behind the plane through its closest point, so the sphere can safely advance to that plane, again and again.
std::optional<ConvexShape::Touch> ConvexShape::Sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance) const {
    // The opening normal stands if the centre starts inside the shape, where there is no direction
    // to the closest point.
    Touch touch{0, origin, -direction};
    for (int step = 0; step < MaxSweepSteps && touch.distance <= maxDistance; ++step) {
        const Vec3 centre = origin + direction * touch.distance;
        touch.point = ClosestPoint(centre);
        const float distance = glm::distance(centre, touch.point), gap = distance - radius;
        if (distance > TouchTolerance) touch.normal = (centre - touch.point) / distance;
        if (gap <= TouchTolerance) return touch;
        const float approach = -glm::dot(direction, touch.normal);
        // Moving along or away from the plane, the sphere can never meet the shape behind it.
        if (approach <= 1e-6f) break;
        // On a slant more path is needed: a gap of 1 at an approach of 0.5 advances 2 metres.
        touch.distance += gap / approach;
    }
    return std::nullopt;
}

}  // namespace Kestrane
