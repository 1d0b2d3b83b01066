#include "Engine/render/passes/SunView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Kestrane {
namespace {

constexpr float CasterReach = 25;  ///< Metres towards the sun from which things outside the box still cast into it.
constexpr float SizeStep = 1.3f;   ///< Ratio between one size of the view and the next.
constexpr float Margin = 1.06f;    ///< Room for the border in which shadows fade out.
constexpr float DepthSlack = 3;    ///< Metres of depth to spare at each end, so that a view serves a camera that moves a little.

/// The corners of the part of the camera's view that is as deep as the box, or deeper by a factor.
std::array<Vec3, 8> ViewCorners(const Viewpoint& camera, const Bounds& box, float deepen = 1) {
    const Vec3 forward = camera.Forward();
    const float middle = glm::dot(box.center - camera.position, forward);
    const float reach = glm::dot(glm::abs(forward), box.Extents()) * deepen;
    std::array<Vec3, 8> corners;
    int next = 0;
    for (const float depth : {std::max(middle - reach, 0.0f), std::max(middle + reach, 0.0f)})
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) corners[next++] = camera.PointAt(corner, depth);
    return corners;
}

Quat SunRotation(const Lighting& lighting) { return LookRotation(lighting.SunDirection(), Axis::Forward); }

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// Counter-clockwise, by the monotone chain.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * points.size());
    size_t size = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (size >= 2 && Cross(hull[size - 2], hull[size - 1], points[i]) <= 0) --size;
        hull[size++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = size + 1; i-- > 0;) {
        while (size >= lower && Cross(hull[size - 2], hull[size - 1], points[i]) <= 0) --size;
        hull[size++] = points[i];
    }
    hull.resize(size > 1 ? size - 1 : size);
    return hull;
}

std::optional<Bounds> VisiblePart(const Viewpoint& camera, const Bounds& box) {
    Vec3 low(Infinity), high(-Infinity);
    for (const Vec3& corner : ViewCorners(camera, box)) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    low = glm::max(low, box.Min());
    high = glm::min(high, box.Max());
    return glm::all(glm::lessThan(low, high)) ? std::optional(Bounds::FromMinMax(low, high)) : std::nullopt;
}

}  // namespace

std::optional<Viewpoint> FitSunView(const Viewpoint& camera, const Lighting& lighting, Vec2i mapSize,
                                    const std::optional<Viewpoint>& earlier, float slack) {
    const auto visible = VisiblePart(camera, Bounds::FromMinMax(lighting.shadowMin, lighting.shadowMax));
    if (!visible) return std::nullopt;

    // The map's columns follow the world's z axis, along which the box is long and cameras mostly look.
    const Quat rotation = SunRotation(lighting);
    const Bounds lit = visible->Transformed(glm::mat4_cast(glm::conjugate(rotation)));
    const Vec2 needed = Vec2(lit.Extents()) * Margin;
    const Vec2 half = glm::pow(Vec2(SizeStep), glm::ceil(glm::log(needed) / std::log(SizeStep)));
    if (earlier && earlier->rotation == rotation) {
        // The earlier view's box in the sun's space, read back from its orthographic projection, which starts at 0 metres.
        const Vec3 eye = glm::conjugate(rotation) * earlier->position;
        const Vec2 earlierHalf = 1.0f / Vec2(earlier->projection[0][0], earlier->projection[1][1]);
        const float depth = 2 / std::abs(earlier->projection[2][2]);
        const Vec2 ratio = earlierHalf / half;
        const glm::bvec2 sameSize = glm::lessThan(glm::abs(ratio - 1.0f), Vec2(1e-3f));
        const glm::bvec2 nearlyAsSharp =
            glm::lessThan(glm::abs(ratio - SizeStep), Vec2(1e-3f)) && glm::greaterThan(needed * (1 + slack), half);
        const bool asSharp = glm::all(sameSize || nearlyAsSharp);
        const Vec2 room = earlierHalf * (1 + slack);
        const bool holds = glm::all(glm::lessThanEqual(glm::abs(Vec2(lit.center) - Vec2(eye)) + needed, room)) &&
                           eye.z <= lit.Min().z - CasterReach && eye.z + depth >= lit.Max().z;
        if (asSharp && holds) return earlier;
    }
    const Vec2 texel = 2.0f * half / Vec2(mapSize);
    const Vec3 eye(glm::round(Vec2(lit.center) / texel) * texel, lit.Min().z - CasterReach - DepthSlack);
    const float depth = lit.size.z * Margin + CasterReach + 2 * DepthSlack;
    return Viewpoint{rotation * eye, rotation, glm::ortho(-half.x, half.x, -half.y, half.y, 0.0f, depth)};
}

ShadowFootprint::ShadowFootprint(const Viewpoint& camera, const Lighting& lighting, float widen, float room)
    : _fromSun(glm::conjugate(SunRotation(lighting))) {
    Viewpoint wider = camera;
    wider.projection[0][0] /= widen;
    wider.projection[1][1] /= widen;
    // With room, each corner becomes a box around it: the near corners of a camera standing in the shadow box are its own position,
    // which a step back would otherwise take out of the footprint however small it is.
    std::vector<Vec2> points;
    for (const Vec3& corner : ViewCorners(wider, Bounds::FromMinMax(lighting.shadowMin, lighting.shadowMax), widen)) {
        if (room <= 0) {
            points.emplace_back(_fromSun * corner);
            continue;
        }
        for (int i = 0; i < 8; ++i) points.emplace_back(_fromSun * (corner + room * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1)));
    }
    _hull = ConvexHull(std::move(points));
}

bool ShadowFootprint::MayShade(const Bounds& caster) const {
    if (_hull.size() < 3) return true;
    std::array<Vec2, 8> outline;
    Vec2 low(Infinity), high(-Infinity);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = caster.center + caster.Extents() * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        outline[i] = Vec2(_fromSun * corner);
        low = glm::min(low, outline[i]);
        high = glm::max(high, outline[i]);
    }
    // Apart when a line separates them: one of the caster's box's sides, or one of the hull's edges.
    Vec2 hullLow(Infinity), hullHigh(-Infinity);
    for (const Vec2& point : _hull) {
        hullLow = glm::min(hullLow, point);
        hullHigh = glm::max(hullHigh, point);
    }
    if (glm::any(glm::lessThan(high, hullLow)) || glm::any(glm::lessThan(hullHigh, low))) return false;
    for (size_t i = 0; i < _hull.size(); ++i) {
        const Vec2 from = _hull[i], to = _hull[(i + 1) % _hull.size()];
        if (std::ranges::all_of(outline, [&](Vec2 point) { return Cross(from, to, point) < 0; })) return false;
    }
    return true;
}

bool ShadowFootprint::Holds(const ShadowFootprint& other) const {
    if (_hull.size() < 3) return true;  // This one keeps every caster.
    if (other._hull.size() < 3 || other._fromSun != _fromSun) return false;
    // Both share the camera's position as a corner when it stands in the box: allow for rounding, in square metres.
    return std::ranges::all_of(other._hull, [&](Vec2 point) {
        for (size_t i = 0; i < _hull.size(); ++i)
            if (Cross(_hull[i], _hull[(i + 1) % _hull.size()], point) < -1e-4f) return false;
        return true;
    });
}

}  // namespace Kestrane
