#pragma once

#include <memory>
#include <optional>
#include <span>

#include "Engine/core/Math.h"

class btConvexShape;

namespace Kestrane {

/// The geometry of a collider, in metres around its own centre. Queries are answered from it exactly; the simulation gets a twin.
class ConvexShape {
public:
    struct Touch {
        float distance;
        Vec3 point;
        Vec3 normal;
    };

    static std::shared_ptr<const ConvexShape> Box(Vec3 halfExtents);
    /// All points within `radius` of a segment of length 2 * `halfLength` along an axis; a sphere when that is zero.
    static std::shared_ptr<const ConvexShape> Capsule(float radius, float halfLength, int axis);
    /// The convex hull of the points, centred on its own centroid (see `Offset`).
    static std::shared_ptr<const ConvexShape> Hull(std::span<const Vec3> points);

    virtual ~ConvexShape();

    /// The point itself when it is inside.
    virtual Vec3 ClosestPoint(Vec3 point) const = 0;
    virtual bool IsWithin(Vec3 point, float distance) const { return glm::distance(point, ClosestPoint(point)) <= distance; }
    /// `ClosestPoint` when `IsWithin`, found once for both.
    virtual std::optional<Vec3> ClosestIfWithin(Vec3 point, float distance) const {
        const Vec3 closest = ClosestPoint(point);
        return glm::distance(point, closest) <= distance ? std::optional(closest) : std::nullopt;
    }
    /// How far the shape reaches from its centre along a unit direction.
    virtual float Reach(Vec3 direction) const = 0;
    virtual float Volume() const = 0;
    /// Where the centre lies among the points the shape was made from.
    virtual Vec3 Offset() const { return Vec3(0); }

    /// The first touch of a sphere moving along a unit direction; distance 0 when it starts in touch.
    std::optional<Touch> Sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance) const;

    /// Made on first use, as most chunks are never simulated.
    btConvexShape& Simulated() const;

protected:
    ConvexShape();
    virtual std::unique_ptr<btConvexShape> MakeSimulated() const = 0;

private:
    mutable std::unique_ptr<btConvexShape> _simulated;
};

}  // namespace Kestrane
