#pragma once

#include <span>
#include <vector>

#include "Engine/core/Random.h"
#include "Engine/render/Mesh.h"
#include "Engine/render/Viewpoint.h"
#include "Engine/render/particles/ParticleSettings.h"

namespace Kestrane {

struct Particle {
    Vec3 position{0};  ///< In the system's simulation space.
    Vec3 velocity{0};
    float remainingLifetime = 0;  ///< Seconds; set it to 0 to end the particle.
    float startLifetime = 0;
    float size = 0;
    float rotation = 0;  ///< Degrees.
    float spin = 0;      ///< Degrees a second.
    float phase = 0;     ///< Radians; sets its sway and tumble apart from its neighbours'.
    Color color;
};

/// The live particles of one emitter: their birth, motion and quads. `emitter` is always its local-to-world matrix.
class ParticleCloud {
public:
    ParticleCloud(const ParticleSettings& settings, uint64_t seed) : _settings(settings), _random(seed) {}

    /// Stops short at the settings' maximum.
    void Emit(int count, const Mat4& emitter);
    void Advance(float seconds, const Mat4& emitter);
    void Clear() { _particles.clear(); }

    std::span<Particle> Particles() { return _particles; }
    std::span<const Particle> Particles() const { return _particles; }

    Bounds WorldBounds(const Mat4& emitter) const;
    /// Appends one world-space quad for each particle, oldest first.
    void AppendQuads(const Viewpoint& viewpoint, const Mat4& emitter, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const;

private:
    bool IsLocal() const { return _settings.space == ParticleSpace::Local; }
    float Draw(ParticleRange range) { return _random.Range(range.min, range.max); }
    Ray DrawStart();
    std::pair<Vec3, Vec3> QuadAxes(const Particle& particle, const Viewpoint& viewpoint, const Mat4& emitter) const;

    const ParticleSettings& _settings;
    RandomStream _random;
    std::vector<Particle> _particles;
};

}  // namespace Kestrane
