#pragma once

#include "Engine/core/Math.h"

namespace Kestrane {

/// A position and a rotation without scale: where a body or a shape is.
struct RigidPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
    Vec3 ToLocal(Vec3 world) const { return glm::conjugate(rotation) * (world - position); }
    RigidPose ToWorld(const RigidPose& local) const { return {ToWorld(local.position), rotation * local.rotation}; }
    RigidPose ToLocal(const RigidPose& world) const { return {ToLocal(world.position), glm::conjugate(rotation) * world.rotation}; }

    /// The same but for the rounding that comes of passing a pose through a hierarchy of transforms.
    bool IsNear(const RigidPose& other) const {
        constexpr float Tolerance = 1e-4f;
        const Quat turn = glm::conjugate(rotation) * other.rotation;
        return glm::length(position - other.position) < Tolerance && glm::length(Vec3(turn.x, turn.y, turn.z)) < Tolerance;
    }

    bool operator==(const RigidPose&) const = default;
};

}  // namespace Kestrane
