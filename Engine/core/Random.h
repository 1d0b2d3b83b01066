#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "Engine/core/Math.h"

namespace Kestrane {

/// A stream of random numbers (PCG32) that is the same on every platform for the same seed. Game rules draw from Random instead;
/// make a stream of your own for looks (particles) or for what a stored seed must rebuild.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0);

    uint32_t NextBits();
    /// In [0, 1).
    float Value();
    /// In [0, 1).
    double NextDouble();
    /// From `low` up to but excluding `high`; `low` when they are equal.
    int Range(int low, int high);
    /// Both ends included.
    float Range(float min, float max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    uint64_t _state = 0;
};

/// The one source of chance that gameplay shares. Seeded from the device until Seed is called.
class Random {
public:
    static void Seed(uint64_t seed) { Stream() = RandomStream(seed); }
    static RandomStream& Stream();

    /// In [0, 1).
    static float Value() { return Stream().Value(); }
    /// True with that probability: never for 0, always for 1.
    static bool Chance(float probability) { return Value() < probability; }
    /// From `low` up to but excluding `high`; `low` when they are equal.
    static int Range(int low, int high) { return Stream().Range(low, high); }
    /// Both ends included.
    static float Range(float min, float max) { return Stream().Range(min, max); }

    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return Stream().OnUnitSphere(); }
    static Quat Rotation() { return Stream().Rotation(); }

    /// A version 4 identifier in the 8-4-4-4-12 form.
    static std::string NewGuid();

    /// One item of a list; throws for an empty one.
    template <class List>
    static auto& Pick(List& items) {
        return items.at(Range(0, static_cast<int>(std::size(items))));
    }

    template <class List>
    static void Shuffle(List& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }
};

}  // namespace Kestrane
