#pragma once

#include "Engine/core/Fields.h"
#include "Engine/core/Random.h"

namespace Kestrane {

/// An interval of numbers, both ends included.
struct Range {
    float min = 0;
    float max = 0;

    bool IsInRange(float value) const { return min <= value && value <= max; }
    float Clamp(float value) const { return Kestrane::Clamp(value, min, max); }
    float Distance() const { return max - min; }

    float GetRandom() const { return Random::Range(min, max); }
    int GetRandomInt() const { return SaturateToInt(std::min(Random::Range(min, max + 1), max)); }
    float GetLinear(float t) const { return min + Distance() * t; }

    /// Where the value lies, from 0 at `min` to 1 at `max`.
    float Normalize(float value) const { return value >= max ? 1 : value <= min ? 0 : NormalizeUnclamped(value); }
    float NormalizeUnclamped(float value) const { return (value - min) / Distance(); }

    void Describe(Fields& fields) { fields("min", min)("max", max); }
};

}  // namespace Kestrane
