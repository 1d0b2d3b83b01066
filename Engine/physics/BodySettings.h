#pragma once

#include <cstdint>

#include "Engine/core/Math.h"

namespace Kestrane {

enum class BodyMotion { Static, Kinematic, Dynamic };

/// All the simulation needs to know of a body besides its shapes.
struct BodySettings {
    BodyMotion motion = BodyMotion::Static;
    float mass = 1;             ///< Kilograms.
    float drag = 0;             ///< Fraction of speed lost per second.
    float angularDrag = 0.05f;  ///< Fraction of spin lost per second.
    float maxSpeed = Infinity;  ///< Metres per second.
    float maxSpin = 12;         ///< Radians per second.
    bool useGravity = true;
    Vec3 linearFreedom{1};        ///< 1 along each world axis on which the body may move, else 0.
    Vec3 angularFreedom{1};       ///< Likewise for turning.
    uint32_t layers = 0;          ///< Bits of the layers its colliders are on.
    uint32_t collidesWith = ~0u;  ///< Bits of the layers that stop it.
    uint32_t passesBodiesOn = 0;  ///< Bits of the layers on which only static colliders stop it.

    bool operator==(const BodySettings&) const = default;
};

}  // namespace Kestrane
