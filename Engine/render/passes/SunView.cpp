#include "Engine/render/passes/SunView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Kestrane {
namespace {

constexpr float CasterReach = 25;  ///< Metres towards the sun from which things outside the box still cast into it.
constexpr float SizeStep = 1.3f;   ///< Ratio between one size of the view and the next.
constexpr float Margin = 1.06f;    ///< Room for the border in which shadows fade out.

std::optional<Bounds> VisiblePart(const Viewpoint& camera, const Bounds& box) {
    const Vec3 forward = camera.Forward();
    const float middle = glm::dot(box.center - camera.position, forward), reach = glm::dot(glm::abs(forward), box.Extents());
    Vec3 low(Infinity), high(-Infinity);
    for (const float depth : {std::max(middle - reach, 0.0f), std::max(middle + reach, 0.0f)}) {
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            low = glm::min(low, camera.PointAt(corner, depth));
            high = glm::max(high, camera.PointAt(corner, depth));
        }
    }
    low = glm::max(low, box.Min());
    high = glm::min(high, box.Max());
    return glm::all(glm::lessThan(low, high)) ? std::optional(Bounds::FromMinMax(low, high)) : std::nullopt;
}

}  // namespace

std::optional<Viewpoint> FitSunView(const Viewpoint& camera, const Lighting& lighting, Vec2i mapSize) {
    const auto visible = VisiblePart(camera, Bounds::FromMinMax(lighting.shadowMin, lighting.shadowMax));
    if (!visible) return std::nullopt;

    // The map's columns follow the world's z axis, along which the box is long and cameras mostly look.
    const Quat rotation = LookRotation(lighting.SunDirection(), Axis::Forward);
    const Bounds lit = visible->Transformed(glm::mat4_cast(glm::conjugate(rotation)));
    const Vec2 half = glm::pow(Vec2(SizeStep), glm::ceil(glm::log(Vec2(lit.Extents()) * Margin) / std::log(SizeStep)));
    const Vec2 texel = 2.0f * half / Vec2(mapSize);
    const Vec3 eye(glm::round(Vec2(lit.center) / texel) * texel, lit.Min().z - CasterReach);
    return Viewpoint{rotation * eye, rotation, glm::ortho(-half.x, half.x, -half.y, half.y, 0.0f, lit.size.z * Margin + CasterReach)};
}

}  // namespace Kestrane
