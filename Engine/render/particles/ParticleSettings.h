#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Curve.h"
#include "Engine/core/Gradient.h"
#include "Engine/render/gl/BlendMode.h"

namespace Kestrane {

/// A value drawn for each particle; in JSON one number or `[min, max]`.
struct ParticleRange {
    float min = 0;
    float max = 0;

    ParticleRange(float value = 0) : min(value), max(value) {}
    ParticleRange(float min, float max) : min(min), max(max) {}
};

KESTRANE_DECLARE_CODEC(ParticleRange);

struct ParticleBurst {
    float time = 0;  ///< Seconds into each cycle.
    int count = 0;

    void Describe(Fields& fields) { fields("time", time)("count", count); }
};

/// Where particles start and which way they leave. `Hemisphere`, `Cone` and `Box` send them along the emitter's `direction`;
/// `Circle` lies across it and sends them outwards.
KESTRANE_ENUM(EmitterShape, Sphere, Hemisphere, Cone, Circle, Box);

/// `Local` particles move with their emitter; `World` ones stay where they were left.
KESTRANE_ENUM(ParticleSpace, Local, World);

/// `Camera` faces the viewer, `Velocity` is stretched along its motion, `Flat` lies across the emitter's direction, and `Tumble`
/// turns over like a flake of paper.
KESTRANE_ENUM(ParticleFacing, Camera, Velocity, Flat, Tumble);

/// The description of one emitter. Lengths are in the emitter's own units (metres, or canvas units under a canvas) and scale with it.
struct ParticleSettings {
    float duration = 1;  ///< Seconds in one cycle of emission.
    float delay = 0;     ///< Seconds before the first cycle.
    bool loop = false;
    bool prewarm = false;  ///< Starts as if it had been running for a lifetime.
    int maxParticles = 300;

    float rate = 0;              ///< Particles a second.
    float rateOverDistance = 0;  ///< Particles for each world unit that the emitter travels.
    int burst = 0;               ///< Particles at the start of each cycle.
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Sphere;
    Vec3 direction = Axis::Up;
    float radius = 0;
    bool fromEdge = false;  ///< Start on the shape's rim or shell instead of anywhere inside it.
    float angle = 25;       ///< Degrees between a cone's axis and its side.
    Vec3 box{1};            ///< Size of a box, along the emitter's own axes.

    ParticleRange lifetime = 1;  ///< Seconds.
    ParticleRange speed = 1;     ///< Units a second.
    ParticleRange size = 0.2f;
    ParticleRange rotation = 0;  ///< Degrees.
    ParticleRange spin = 0;      ///< Degrees a second.
    Gradient color;              ///< Each particle takes a random point of it.

    ParticleSpace space = ParticleSpace::World;
    float gravity = 0;           ///< Units a second squared, downwards; negative rises.
    Vec3 wind{0};                ///< Units a second, added to every particle's motion.
    float drag = 0;              ///< Rate, per second, at which speed decays.
    float wander = 0;            ///< Units a second of swaying from side to side.
    std::optional<float> floor;  ///< Height, in the particles' space, on which they bounce.
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;

    std::string texture = "Glow";  ///< The name of a picture in Effects/Textures, or the resource path of any image.
    BlendMode blend = BlendMode::Alpha;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.05f;  ///< Seconds of travel that a `Velocity` particle is longer than its size.
    int order = 0;          ///< A higher one is drawn over a lower.

    void Describe(Fields& fields);

    std::string TexturePath() const;
};

}  // namespace Kestrane
