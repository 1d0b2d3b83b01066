// Small functions on masks, enumerations and numbers.
#pragma once

#include <string>

#include "Engine/core/Enum.h"
#include "Engine/scene/Layers.h"

namespace Kestrane {

namespace Extensions {

constexpr bool Includes(LayerMask mask, int layer) { return mask.Contains(layer); }
constexpr bool Excludes(LayerMask mask, int layer) { return !mask.Contains(layer); }

/// The next higher value, wrapping from the last to the first. An undeclared value gives the first.
template <NamedEnum E>
E Next(E value) {
    std::vector<E> values = EnumValues<E>();
    std::ranges::sort(values);
    const auto next = std::ranges::upper_bound(values, value);
    return next == values.end() || !IsDefined(value) ? values.front() : *next;
}

}  // namespace Extensions

namespace MathExtensions {

/// Clamped to the new range.
float Remap(float value, float oldMin, float oldMax, float newMin, float newMax);
float Clamp(float value, float min, float max, bool clampMin, bool clampMax);
/// The signed turn in degrees between two directions seen from above.
float AngleDifferenceXZ(Vec3 oldDirection, Vec3 newDirection);
/// In radians, to within about 0.01.
float FastAtan2(float y, float x);
std::string ToRoman(int number);

}  // namespace MathExtensions

struct PolarCoordinates {
    float R = 0;
    float Teta = 0;  ///< Radians.
};

namespace PolarCoordinatesHelper {

Vec2 PolarToCartesian(PolarCoordinates polar);
/// The angle lies within a quarter turn of the x axis and does not tell left from right.
PolarCoordinates CartesianPolar(Vec2 point);

}  // namespace PolarCoordinatesHelper

}  // namespace Kestrane
