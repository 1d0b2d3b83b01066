/*
 * Implements the scalar, vector, rotation, colour and box helpers as free functions and small
 * methods; the one value carried between calls, SmoothDamp's velocity, belongs to the caller.
 * PingPong and DeltaAngle build on Repeat. AngleAxis and LookRotation rely on Normalized turning a
 * too-short vector into zero, which they test for. Euler and ToEuler are a pair and must keep the
 * same axis order.
 */
#include "Engine/core/Math.h"

#include <charconv>

#include <fmt/format.h>

namespace Kestrane {

bool Approximately(float a, float b) { return std::abs(b - a) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f); }

// Flooring makes negatives wrap upwards: Repeat(-30, 360) floors -0.083 to -1 and gives 330. The
// clamp catches rounding that lands just outside, so `length` itself can come back.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 this is 340, which becomes -20; exactly half a turn stays +180.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) { return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep; }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative `maxStep`, where the second test fails and the division
    // would be 0 / 0.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    // Must be taken from the old velocity, before the next line overwrites it, since both results
    // use it.
    const float drift = (velocity + omega * (from - to)) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return to + (from - to + drift) * decay;
}

float PerlinNoise(float x, float y) {
    const Vec2 point{x, y};
    const Vec2 cell = glm::floor(point);
    const auto slope = [&](float dx, float dy) {
        const Vec2 corner = cell + Vec2{dx, dy};
        uint32_t hash = uint32_t(SaturateToInt(corner.x)) * 0x9E3779B1u ^ uint32_t(SaturateToInt(corner.y)) * 0x85EBCA77u;
        hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
        const float angle = float(hash >> 16) * (2 * Pi / 65536);
        return glm::dot(Vec2{std::cos(angle), std::sin(angle)}, point - corner);
    };
    const float u = SmoothStep(x - cell.x);
    // The blended slopes reach about 0.7071 either way, so the same factor again brings the noise
    // to 0.5 plus or minus 0.5. On whole coordinates it is 0.5.
    return 0.5f + 0.7071f * Lerp(Lerp(slope(0, 0), slope(1, 0), u), Lerp(slope(0, 1), slope(1, 1), u), SmoothStep(y - cell.y));
}

// atan2 keeps its precision at the tiny angles of long-range aiming, where acos has none.
float Angle(Vec3 a, Vec3 b) { return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RadToDeg; }

float Angle(Quat a, Quat b) {
    const Quat delta = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // way, so the result stays within 0..180.
    return 2 * std::atan2(glm::length(Vec3{delta.x, delta.y, delta.z}), std::abs(delta.w)) * RadToDeg;
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    const bool vertical = level < 1e-4f;  // Yaw and roll then share an axis; yaw takes all of it.
    const Vec3 radians{std::atan2(-m[2].y, level), vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                       vertical ? 0 : std::atan2(m[0].y, m[1].y)};
    // -30 becomes 330, while rounding noise just below zero becomes 0 rather than nearly 360.
    const auto wrap = [](float degrees) { return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f); };
    return {wrap(radians.x * RadToDeg), wrap(radians.y * RadToDeg), wrap(radians.z * RadToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{0} ? Quat{} : glm::angleAxis(degrees * DegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` runs along `forward` or is zero, so it cannot fix the roll; take the shortest turn
    // instead.
    if (x == Vec3{0}) return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Opposite directions have no usable cross product, so half a turn is made about a
    // perpendicular axis. The helper axis is picked so that it is not close to parallel with `a`.
    if (cosine < -0.999999f) return AngleAxis(180, glm::cross(a, std::abs(a.x) < 0.9f ? Axis::Right : Axis::Up));
    return glm::normalize(Quat{1 + cosine, glm::cross(a, b)});
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    return {Vec4{r[0] * scale.x, 0}, Vec4{r[1] * scale.y, 0}, Vec4{r[2] * scale.z, 0}, Vec4{position, 1}};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    const size_t digits = text.size() == 3 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops early at a character that is not a hex digit: "1G" ends after one.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = float(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

bool Bounds::Contains(Vec3 point) const { return ClosestPoint(point) == point; }

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::greaterThanEqual(Max(), other.Min()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute values add up the reach of each turned edge, so a quarter turn about y swaps the x
    // and z sizes.
    const Vec3 span = glm::abs(Vec3{matrix[0]}) * size.x + glm::abs(Vec3{matrix[1]}) * size.y + glm::abs(Vec3{matrix[2]}) * size.z;
    return {Vec3{matrix * Vec4{center, 1}}, span};
}

}  // namespace Kestrane
