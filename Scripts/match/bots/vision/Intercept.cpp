/*
 * Finds the meeting point by solving for the time at which projectile and target are equally far
 * from the shooter, then moving the target on by that time.
 */
#include "Scripts/match/bots/vision/Intercept.h"

namespace Kestrane {
namespace {

constexpr float Tiny = 1e-5f;

/// Of a t^2 + b t + c.
std::optional<float> SmallestPositiveRoot(float a, float b, float c) {
    const auto positive = [](float t) { return t > 0 ? std::optional(t) : std::nullopt; };
    if (std::abs(a) < Tiny) return std::abs(b) < Tiny ? std::nullopt : positive(-c / b);
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return std::nullopt;
    const float first = (-b - std::sqrt(discriminant)) / (2 * a), second = (-b + std::sqrt(discriminant)) / (2 * a);
    // A negative `a`, for a projectile faster than its target, swaps the order of the roots, hence
    // min and max.
    return positive(std::min(first, second) > 0 ? std::min(first, second) : std::max(first, second));
}

}  // namespace

std::optional<Vec3> TryGetInterceptPoint(Vec3 shooter, Vec3 target, Vec3 targetVelocity, float projectileSpeed) {
    if (projectileSpeed <= 0.001f) return std::nullopt;
    const Vec3 gap = target - shooter;
    // Squaring |gap + velocity * t| = speed * t gives these coefficients. A gap of (10, 0, 0),
    // velocity (0, 3, 0) and speed 5 give -16, 0 and 100, so t is 2.5.
    const auto seconds = SmallestPositiveRoot(SqrLength(targetVelocity) - projectileSpeed * projectileSpeed,
                                              2 * glm::dot(gap, targetVelocity), SqrLength(gap));
    return seconds ? std::optional(target + targetVelocity * *seconds) : std::nullopt;
}

}  // namespace Kestrane
