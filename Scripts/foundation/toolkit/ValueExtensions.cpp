/*
 * Stateless helpers for ranges, angles, Roman numerals and polar coordinates; a result depends on
 * nothing but the arguments.
 */
#include "Scripts/foundation/toolkit/ValueExtensions.h"

namespace Kestrane {

float MathExtensions::Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    return Lerp(newMin, newMax, InverseLerp(oldMin, oldMax, value));
}

float MathExtensions::Clamp(float value, float min, float max, bool clampMin, bool clampMax) {
    // The upper bound is tested last, so it wins if both apply and `min` is above `max`.
    if (clampMin && value < min) value = min;
    return clampMax && value > max ? max : value;
}

float MathExtensions::AngleDifferenceXZ(Vec3 oldDirection, Vec3 newDirection) {
    // Both products carry the lengths of the two directions, which cancel in the arctangent, so
    // the inputs need not be normalised. A turn from +x to +z is positive.
    const float cross = oldDirection.x * newDirection.z - oldDirection.z * newDirection.x;
    const float dot = oldDirection.x * newDirection.x + oldDirection.z * newDirection.z;
    return FastAtan2(cross, dot) * RadToDeg;
}

float MathExtensions::FastAtan2(float y, float x) {
    // The tiny addition keeps the divisor off zero when both arguments are 0.
    const float height = std::abs(y) + 1e-10f;
    const float ratio = x < 0 ? (height + x) / (height - x) : (x - height) / (height + x);
    // Starts from the middle of the quadrant, 135 or 45 degrees in radians, and corrects by a
    // cubic in `ratio`, which runs from -1 to 1.
    const float angle = (x < 0 ? 2.3561945f : 0.7853982f) + ratio * (0.1963f * ratio * ratio - 0.9817f);
    return y < 0 ? -angle : angle;
}

std::string MathExtensions::ToRoman(int number) {
    static constexpr std::pair<int, const char*> Numerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                               {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                               {5, "V"},    {4, "IV"},   {1, "I"}};
    std::string text;
    // Relies on the descending order, with pairs such as "CM" listed as numerals: 1994 gives M,
    // CM, XC, IV. Zero and negative numbers give an empty text.
    for (const auto& [worth, numeral] : Numerals) {
        for (; number >= worth; number -= worth) text += numeral;
    }
    return text;
}

Vec2 PolarCoordinatesHelper::PolarToCartesian(PolarCoordinates polar) { return Vec2{std::cos(polar.Teta), std::sin(polar.Teta)} * polar.R; }

PolarCoordinates PolarCoordinatesHelper::CartesianPolar(Vec2 point) {
    // The origin is singled out because 0 / 0 is not a number.
    return {glm::length(point), point == Vec2{0} ? 0 : std::atan(point.y / point.x)};
}

}  // namespace Kestrane
