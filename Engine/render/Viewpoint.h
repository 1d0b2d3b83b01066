#pragma once

#include "Engine/core/Math.h"

namespace Kestrane {

/// Where a picture is taken from, and through what lens.
struct Viewpoint {
    Vec3 position{0};
    Quat rotation;
    Mat4 projection{1};

    bool operator==(const Viewpoint&) const = default;

    Vec3 Right() const { return rotation * Axis::Right; }
    Vec3 Up() const { return rotation * Axis::Up; }
    Vec3 Forward() const { return rotation * Axis::Forward; }
    Mat4 ViewProjection() const { return projection * glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(Mat4(1), -position); }

    /// The world point seen at (x, y), each from -1 to 1 across the picture, at `depth` metres along the forward axis.
    Vec3 PointAt(Vec2 picture, float depth) const {
        const float w = projection[2][3] * depth + projection[3][3];
        return position + rotation * Vec3(picture * w / Vec2(projection[0][0], projection[1][1]), depth);
    }
};

}  // namespace Kestrane
