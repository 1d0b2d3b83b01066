/*
 * Simulates the particles of one emitter and turns them into quads for a given viewpoint. New
 * particles get their start ray and random values from the settings and are stored in simulation
 * space: the emitter's own when local, the world's otherwise. Each advance moves and ages them,
 * then drops the dead; bounds and quads are computed from the same list, which takes the emitter's
 * matrix at that point only if local. The settings are held by reference, so they must outlive the
 * cloud, and edits to them also reach live particles.
 */
#include "Engine/render/particles/ParticleCloud.h"

namespace Kestrane {
namespace {

constexpr float Bounciness = 0.35f;    ///< Share of its falling speed that a particle keeps on the floor.
constexpr float FloorGrip = 0.4f;      ///< Share of its sideways speed and spin that each bounce takes.
constexpr float SwayFrequency = 2.4f;  ///< Radians a second.
constexpr float TumbleFrequency = 9;   ///< Radians a second.

// Takes the length of the matrix's x axis, so under uneven scaling x alone decides.
float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[0])); }
float AgeOf(const Particle& particle) { return particle.startLifetime - particle.remainingLifetime; }

// Falling at 10 and sliding at 5, a particle leaves the floor rising at 3.5 and sliding at 3.
void Bounce(Particle& particle, float floor) {
    particle.position.y = floor;
    particle.velocity *= Vec3(1 - FloorGrip, -Bounciness, 1 - FloorGrip);
    particle.spin *= 1 - FloorGrip;
}

}  // namespace

// Returns a start point and a heading in the emitter's space. Discs are built across the forward
// axis, then turned to face the settings' direction.
Ray ParticleCloud::DrawStart() {
    const Quat aim = FromToRotation(Axis::Forward, _settings.direction);
    const float turn = _random.Range(0.0f, 2 * Pi), depth = _settings.fromEdge ? 1 : _random.Value();
    const Vec3 outwards(std::cos(turn), std::sin(turn), 0);
    // The square root spreads points evenly by area: a depth of 0.25 lands at half the radius,
    // which encloses a quarter of the disc.
    const Vec3 inDisc = outwards * std::sqrt(depth) * _settings.radius;
    switch (_settings.shape) {
        case EmitterShape::Circle: return {aim * inDisc, aim * outwards};
        case EmitterShape::Cone: {
            // The same root ties tilt to distance from the centre: at half the radius, a 25 degree
            // cone tilts by 12.5, so paths fan out without crossing.
            const float tilt = _settings.angle * DegToRad * std::sqrt(depth);
            return {aim * inDisc, aim * (outwards * std::sin(tilt) + Axis::Forward * std::cos(tilt))};
        }
        case EmitterShape::Box:
            // The box keeps to the emitter's axes; only the heading is turned. Subtracting 0.5
            // centres it, so a size of 2 spans -1 to 1.
            return {(Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * _settings.box, aim * Axis::Forward};
        default: break;
    }
    Vec3 heading = _random.OnUnitSphere();
    // Headings in the wrong half are mirrored through the centre, which keeps the spread even
    // without drawing again.
    if (_settings.shape == EmitterShape::Hemisphere) heading *= Sign(glm::dot(heading, _settings.direction));
    // The cube root does for volume what the square root does for area: a depth of 0.125 gives
    // half the radius.
    return {heading * std::cbrt(depth) * _settings.radius, heading};
}

void ParticleCloud::Emit(int count, const Mat4& emitter) {
    const Mat4 toSpace = IsLocal() ? Mat4(1) : emitter;
    // With 290 of 300 alive, a request for 50 adds 10. A maximum lowered below the live count
    // gives a negative number, and nothing is added.
    for (count = std::min(count, _settings.maxParticles - int(_particles.size())); count > 0; --count) {
        const Ray start = DrawStart();
        // The floor keeps the later division of age by lifetime away from zero.
        const float lifetime = std::max(Draw(_settings.lifetime), 0.001f);
        // Position has w = 1 and velocity w = 0, so the emitter's translation moves only the
        // first. Initialisers run in order, so moving one changes what a seed produces.
        _particles.push_back({
            .position = toSpace * Vec4(start.origin, 1),
            .velocity = toSpace * Vec4(start.direction * Draw(_settings.speed), 0),
            .remainingLifetime = lifetime,
            .startLifetime = lifetime,
            .size = Draw(_settings.size) * ScaleOf(toSpace),
            .rotation = Draw(_settings.rotation),
            .spin = Draw(_settings.spin),
            .phase = _random.Range(0.0f, 2 * Pi),
            .color = _settings.color.Evaluate(_random.Value()),
        });
    }
}

void ParticleCloud::Advance(float seconds, const Mat4& emitter) {
    // Exponential damping makes two half steps slow a particle as much as one whole step. Local
    // particles skip the scale here because the emitter's matrix applies it when they are drawn.
    const float scale = IsLocal() ? 1 : ScaleOf(emitter), damping = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * damping + Axis::Down * (_settings.gravity * scale * seconds);
        // Drift moves the position without entering the velocity, so it neither builds up nor
        // suffers drag.
        Vec3 drift = _settings.wind;
        if (_settings.wander != 0) {
            const float sway = AgeOf(particle) * SwayFrequency + particle.phase;
            drift += Vec3(std::sin(sway), 0, std::cos(sway * 0.7f)) * _settings.wander;
        }
        particle.position += (particle.velocity + drift * scale) * seconds;
        particle.rotation += particle.spin * seconds;
        // Requiring a downward velocity stops a particle that is already rising from being turned
        // back into the floor.
        if (_settings.floor && particle.position.y < *_settings.floor && particle.velocity.y < 0) Bounce(particle, *_settings.floor);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

Bounds ParticleCloud::WorldBounds(const Mat4& emitter) const {
    // With no particles, the bounds shrink to the emitter's position.
    if (_particles.empty()) return {Vec3(emitter[3])};
    float growth = 1;
    for (const Curve::Key& key : _settings.sizeOverLife.Keys()) growth = std::max(growth, key.value);
    Vec3 low(Infinity), high(-Infinity);
    for (const Particle& particle : _particles) {
        // Reach uses the full size, though an unstretched quad's corners lie only about 0.71 of it
        // from the centre, so any rotation fits.
        const Vec3 reach = particle.size * growth + glm::abs(particle.velocity) * _settings.stretch;
        low = glm::min(low, particle.position - reach);
        high = glm::max(high, particle.position + reach);
    }
    const Bounds bounds = Bounds::FromMinMax(low, high);
    return IsLocal() ? bounds.Transformed(emitter) : bounds;
}

/// From the quad's centre to the middle of its right and top edges.
std::pair<Vec3, Vec3> ParticleCloud::QuadAxes(const Particle& particle, const Viewpoint& viewpoint, const Mat4& emitter) const {
    const float growth = _settings.sizeOverLife.Evaluate(AgeOf(particle) / particle.startLifetime);
    const float half = 0.5f * particle.size * growth * (IsLocal() ? ScaleOf(emitter) : 1);
    Vec3 right = viewpoint.Right(), up = viewpoint.Up();
    if (_settings.facing == ParticleFacing::Velocity) {
        const Vec3 velocity = particle.velocity + _settings.wind;
        const Vec3 motion = IsLocal() ? Vec3(emitter * Vec4(velocity, 0)) : velocity;
        // Only motion across the view counts: a particle flying straight at the viewer is not
        // stretched.
        const Vec2 seen(glm::dot(motion, right), glm::dot(motion, up));
        const float speed = glm::length(seen);
        // Without visible motion there is no direction to normalise, so the quad stands upright.
        const Vec2 along = speed > 1e-5f ? seen / speed : Vec2(0, 1);
        // At a speed of 10 and a stretch of 0.05, each end moves out by 0.25, making the quad 0.5
        // longer.
        return {(right * along.y - up * along.x) * half, (right * along.x + up * along.y) * (half + 0.5f * speed * _settings.stretch)};
    }
    if (_settings.facing == ParticleFacing::Flat) {
        // The direction is in the emitter's space even when particles are in the world's, so the
        // matrix applies to both.
        const Quat lying = LookRotation(Vec3(emitter * Vec4(_settings.direction, 0)));
        right = lying * Axis::Right;
        up = lying * Axis::Up;
    }
    const float cosine = std::cos(particle.rotation * DegToRad), sine = std::sin(particle.rotation * DegToRad);
    // The cosine runs from 1 to -1, squashing the quad's height to nothing and then mirroring it,
    // which reads as turning over.
    const float flip = _settings.facing == ParticleFacing::Tumble ? std::cos(AgeOf(particle) * TumbleFrequency + particle.phase) : 1;
    return {(right * cosine + up * sine) * half, (up * cosine - right * sine) * (half * flip)};
}

void ParticleCloud::AppendQuads(const Viewpoint& viewpoint, const Mat4& emitter, std::vector<Vertex>& vertices,
                                std::vector<uint32_t>& indices) const {
    for (const Particle& particle : _particles) {
        // Particles ended from outside stay in the list until the next advance, so they are
        // skipped here.
        if (particle.remainingLifetime <= 0) continue;
        const Vec3 centre = IsLocal() ? Vec3(emitter * Vec4(particle.position, 1)) : particle.position;
        const PackedColor color = PackColor(particle.color * _settings.colorOverLife.Evaluate(AgeOf(particle) / particle.startLifetime));
        const auto [right, up] = QuadAxes(particle, viewpoint, emitter);
        // Indices go in before the vertices, while the vertex count is still this quad's first
        // index: with 8 present, they are 8, 9, 10, 8, 10, 11.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(uint32_t(vertices.size()) + corner);
        for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)})
            vertices.push_back({.position = centre + right * (uv.x * 2 - 1) + up * (1 - uv.y * 2), .color = color, .uv = uv});
    }
}

}  // namespace Kestrane
