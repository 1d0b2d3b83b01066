#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

class Collider;
class ParticleSystem;
struct Particle;

/// Emits particles from the system beside it and flies them straight to a target, with a burst for each that arrives.
class particleAttractorLinear : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    void SendParticlesToTarget(SceneObject* target);
    /// Does nothing without a target, a count and a speed (units a second).
    void SendParticlesToTarget(SceneObject* target, int particleCount, float particleSpeed, ParticleSystem* hitParticleSystem,
                               float particleSize, std::optional<int> hitParticleCount = std::nullopt);
    /// Ends the flight, with one burst when no particle has arrived.
    void CompleteSend();
    bool IsSendingParticles() const { return _flight.has_value(); }

private:
    struct Burst {
        Ref<ParticleSystem> system;
        int count = 1;

        void Play(Vec3 position) const;
    };
    struct Flight {
        Ref<SceneObject> target;
        std::vector<Ref<Collider>> colliders;
        float speed;
        Burst burst;
        bool anyArrived = false;
    };

    void OnCreate() override;
    void Update() override;
    ParticleSystem& System() const;
    /// Moves one particle on, and tells whether it has arrived.
    bool Steer(Particle& particle) const;
    void TestHitParticles(int bursts) const;

    Ref<SceneObject> _defaultTarget;
    int _defaultParticleCount = 10;
    float _defaultParticleSpeed = 5;  ///< Units a second.
    float _defaultParticleSize = 0.7f;
    float _arrivalDistance = 0.1f;
    Burst _defaultBurst;
    std::optional<Flight> _flight;
};

}  // namespace Kestrane
