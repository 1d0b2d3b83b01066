/*
 * Generates repeatable 32-bit numbers from one 64-bit state and shapes them into ranges, points,
 * directions and rotations. Every draw ends in NextBits, which advances the state, so the number
 * and order of draws decide what later calls return. Random shares one stream, made on first use,
 * among its callers.
 */
#include "Engine/core/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

namespace Kestrane {
namespace {

constexpr float FullTurn = 2 * Pi;
constexpr uint32_t FloatSteps = 1u << 24;  ///< As many evenly spaced values as a float holds in [0, 1).

}  // namespace

RandomStream::RandomStream(uint64_t seed) {
    NextBits();
    _state += seed;
    NextBits();
}

uint32_t RandomStream::NextBits() {
    const uint64_t old = _state;
    _state = old * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

float RandomStream::Value() { return static_cast<float>(NextBits() >> 8) / FloatSteps; }

double RandomStream::NextDouble() { return std::ldexp(NextBits(), -32); }

int RandomStream::Range(int low, int high) {
    const int64_t span = int64_t{high} - low;
    // Scales 32 random bits to the span without a division: bits of 2^31 and a span of 10 give 5.
    // A negative span counts down from `low`, which stays included.
    const auto offset = static_cast<int64_t>(NextBits() * static_cast<uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? low - offset : low + offset);
}

float RandomStream::Range(float min, float max) { return std::lerp(min, max, static_cast<float>(NextBits() >> 8) / (FloatSteps - 1)); }

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Value() * FullTurn;
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform height spreads points
    // evenly.
    const float height = Range(-1.f, 1.f);
    const float angle = Value() * FullTurn;
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomStream::Rotation() {
    // Shoemake's method: uniform over all orientations.
    const float split = Value();
    const float first = Value() * FullTurn;
    const float second = Value() * FullTurn;
    const float a = std::sqrt(1 - split), b = std::sqrt(split);
    return Quat(b * std::cos(second), a * std::sin(first), a * std::cos(first), b * std::sin(second));
}

RandomStream& Random::Stream() {
    static RandomStream stream(uint64_t{std::random_device{}()} << 32 | std::random_device{}());
    return stream;
}

std::string Random::NewGuid() {
    constexpr std::string_view Hex = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : guid) {
        if (c == 'x') c = Hex[Range(0, 16)];
        // Gives 8, 9, a or b. The digits written above are never 'y', so this cannot hit them.
        if (c == 'y') c = Hex[Range(8, 12)];
    }
    return guid;
}

}  // namespace Kestrane
