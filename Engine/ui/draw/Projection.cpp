/*
 * Maps points between a rectangle's own plane, where local z is 0, and screen pixels, perspective
 * included.
 */
#include "Engine/ui/draw/Projection.h"

#include "Engine/platform/Screen.h"

namespace Kestrane {
namespace {

Vec2 ToPixels(const Mat4& toClip, Vec2 local, Vec2 screenSize) {
    const Vec4 clip = toClip[0] * local.x + toClip[1] * local.y + toClip[3];
    return (Vec2(clip) / clip.w + 1.0f) / 2.0f * screenSize;
}

}  // namespace

Vec2 Project(const Mat4& toClip, Vec2 local) { return ToPixels(toClip, local, Screen::Size()); }

std::optional<Vec2> Unproject(const Mat4& toClip, Vec2 screen) {
    // With z always 0 and depth not needed, the 4x4 matrix shrinks to an invertible 3x3 one. A
    // plane seen edge on has no inverse; the non-finite result becomes null.
    const auto flat = [&](int column) { return Vec3(toClip[column].x, toClip[column].y, toClip[column].w); };
    const Vec3 point = glm::inverse(glm::mat3(flat(0), flat(1), flat(3))) * Vec3(screen / Screen::Size() * 2.0f - 1.0f, 1);
    const Vec2 local = Vec2(point) / point.z;
    return std::isfinite(local.x) && std::isfinite(local.y) ? std::optional(local) : std::nullopt;
}

Rect ProjectedBox(const Mat4& toClip, const Rect& local) {
    return MappedBox(local, [&toClip, size = Screen::Size()](Vec2 corner) { return ToPixels(toClip, corner, size); });
}

}  // namespace Kestrane
