#pragma once

#include <optional>

#include "Engine/core/Math.h"

namespace Kestrane {

/// Where a projectile of that speed first meets a target that keeps its velocity; nothing when it never can.
std::optional<Vec3> TryGetInterceptPoint(Vec3 shooter, Vec3 target, Vec3 targetVelocity, float projectileSpeed);

}  // namespace Kestrane
