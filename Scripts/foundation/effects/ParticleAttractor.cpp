/*
 * Runs one flight of particles at a time, held in _flight. SendParticlesToTarget fills it and
 * emits the whole batch at once; Update moves the living particles, plays a burst for those that
 * arrive and calls CompleteSend when none is still travelling. A new send replaces the running
 * flight and clears its particles.
 */
#include "Scripts/foundation/effects/ParticleAttractor.h"

#include "Engine/physics/Collider.h"
#include "Engine/render/ParticleSystem.h"

namespace Kestrane {

void particleAttractorLinear::Describe(Fields& fields) {
    fields("defaultTarget", _defaultTarget)("defaultParticleCount", _defaultParticleCount)("defaultParticleSpeed", _defaultParticleSpeed);
    fields("collisionHitParticleSystem", _defaultBurst.system)("collisionHitParticleCount", _defaultBurst.count);
    fields("defaultParticleSize", _defaultParticleSize)("arrivalDistance", _arrivalDistance);
}

void particleAttractorLinear::DescribeActions(Actions& actions) {
    actions("TestSendParticles", [this] { SendParticlesToTarget(_defaultTarget.Get()); });
    actions("TestHitParticle", [this] { TestHitParticles(1); });
    actions("TestHitParticleCount", [this] { TestHitParticles(_defaultParticleCount); });
}

ParticleSystem& particleAttractorLinear::System() const { return *Ref(GetComponent<ParticleSystem>()); }

void particleAttractorLinear::OnCreate() { System().emissionEnabled = false; }

void particleAttractorLinear::SendParticlesToTarget(SceneObject* target) {
    SendParticlesToTarget(target, _defaultParticleCount, _defaultParticleSpeed, _defaultBurst.system.Get(), _defaultParticleSize);
}

void particleAttractorLinear::SendParticlesToTarget(SceneObject* target, int particleCount, float particleSpeed,
                                                    ParticleSystem* hitParticleSystem, float particleSize,
                                                    std::optional<int> hitParticleCount) {
    if (!target || particleSpeed <= 0 || particleCount <= 0) return;
    // A missing burst count falls back to the default and a negative one becomes 0.
    _flight = Flight{target, {}, particleSpeed, {hitParticleSystem, std::max(hitParticleCount.value_or(_defaultBurst.count), 0)}};
    for (Collider* collider : target->GetComponentsInChildren<Collider>()) _flight->colliders.push_back(collider);

    ParticleSystem& system = System();
    system.StopAndClear(WithChildren::No);
    // Raised but not lowered: a limit of 5 becomes 20 for a batch of 20, while a limit of 1000
    // stays.
    system.settings.maxParticles = std::max(system.settings.maxParticles, particleCount);
    system.settings.size = std::max(particleSize, 0.0f);
    system.Emit(particleCount);
}

void particleAttractorLinear::Update() {
    if (!_flight) return;
    // A destroyed target ends the flight without a burst, as there is no position left for one.
    if (!_flight->target) return _flight.reset();
    bool anyTravelling = false;
    int arrivals = 0;
    for (Particle& particle : System().Particles()) {
        if (particle.remainingLifetime <= 0) continue;
        if (Steer(particle)) {
            particle.remainingLifetime = 0;
            ++arrivals;
        } else {
            anyTravelling = true;
        }
    }
    for (int i = 0; i < arrivals; ++i) _flight->burst.Play(_flight->target->Position());
    _flight->anyArrived |= arrivals > 0;
    // Also reached when the particles expired on the way; CompleteSend then plays the single
    // burst.
    if (!anyTravelling) CompleteSend();
}

bool particleAttractorLinear::Steer(Particle& particle) const {
    const bool local = System().settings.space == ParticleSpace::Local;
    const Vec3 goal = _flight->target->Position();
    // Movement is worked out in world space, so a local system converts there and back.
    // MoveTowards stops at the goal; at speed 5 a frame of 0.02 seconds moves a particle 0.1
    // units.
    const Vec3 world =
        MoveTowards(local ? Object().TransformPoint(particle.position) : particle.position, goal, _flight->speed * Time::Delta());
    particle.position = local ? Object().InverseTransformPoint(world) : world;
    const auto touches = [&](const Ref<Collider>& collider) {
        return collider && collider->IsEnabled() && collider->IsWithin(world, _arrivalDistance);
    };
    // Colliders let particles arrive at the surface of a large target instead of its centre.
    return glm::distance(world, goal) <= _arrivalDistance || std::ranges::any_of(_flight->colliders, touches);
}

void particleAttractorLinear::CompleteSend() {
    if (_flight && !_flight->anyArrived && _flight->target) _flight->burst.Play(_flight->target->Position());
    _flight.reset();
}

void particleAttractorLinear::TestHitParticles(int bursts) const {
    for (int i = 0; i < bursts; ++i) _defaultBurst.Play(_defaultTarget ? _defaultTarget->Position() : Object().Position());
}

void particleAttractorLinear::Burst::Play(Vec3 position) const {
    if (!system) return Log::Warning("particleAttractorLinear completed a particle send without a collision hit particle assigned.");
    system->Object().SetPosition(position);
    for (ParticleSystem* part : system->Object().GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        part->emissionEnabled = false;
        part->Object().SetActive(true);
        // Each system found emits the full count, so two systems with a count of 3 release 6
        // particles.
        part->Emit(count);
    }
}

}  // namespace Kestrane
