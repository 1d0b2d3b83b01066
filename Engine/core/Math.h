// Space is left-handed: x right, y up, z forward. Angles are degrees, and a positive pitch looks down.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Kestrane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;  ///< Default-constructs to the identity.
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0}, Left{-1, 0, 0}, Up{0, 1, 0}, Down{0, -1, 0}, Forward{0, 0, 1}, Back{0, 0, -1};
}

/// Unlike std::clamp this is defined for low > high: low is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// The nearest 32-bit integer to a whole value that may be out of range; NaN gives 0.
constexpr int SaturateToInt(double value) {
    return value != value ? 0 : static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
inline float Round(float value) { return std::nearbyint(value); }                     ///< Half to even.
inline int RoundToInt(double value) { return SaturateToInt(std::nearbyint(value)); }  ///< Half to even.
inline int FloorToInt(double value) { return SaturateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return SaturateToInt(std::ceil(value)); }
inline float Fraction(float value) { return value - std::floor(value); }
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }  ///< 1 for zero.

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}
template <class T>
requires(!std::is_arithmetic_v<T>) constexpr T Lerp(const T& from, const T& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }
constexpr float SmoothStep(float t) { return t * t * (3 - 2 * t); }  ///< For t in 0..1.

bool Approximately(float a, float b);
float Repeat(float value, float length);  ///< Wraps into 0..length.
float PingPong(float value, float length);
float DeltaAngle(float from, float to);  ///< The short way round, in -180..180.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped approach that takes about `smoothTime` seconds.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
/// Smooth gradient noise in about 0..1.
float PerlinNoise(float x, float y);

/// The zero vector stays zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}
template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    return glm::length(v) > maxLength ? Normalized(v) * maxLength : v;
}
template <glm::length_t N>
float SqrLength(glm::vec<N, float> v) {
    return glm::dot(v, v);
}
float Angle(Vec3 a, Vec3 b);

/// Roll about z, then pitch about x, then yaw about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
Vec3 ToEuler(Quat rotation);  ///< Each in 0..360.
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);

/// Straight-alpha sRGB, each channel in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Clear;
    static std::optional<Color> FromHex(std::string_view text);  ///< "#RGB", "#RRGGBB" or "#RRGGBBAA".
    std::string ToHex() const;                                   ///< "#RRGGBBAA".
    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// An axis-aligned rectangle, by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const { return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }
    Vec3 Extents() const { return size * 0.5f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
    void Encapsulate(Vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) { *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max())); }
    Bounds Transformed(const Mat4& matrix) const;  ///< The box around the transformed box.
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Kestrane
