#pragma once

#include "Scripts/match/area_effects/AoeCharacterVfx.h"

namespace Kestrane {

/// A field of particles with a trigger sphere, scaled together to a radius, that reports the characters inside it.
/// It goes from inactive to playing, to fading with detection off, and back to inactive.
class AoeVfxInstance : public Component, public ITriggerListener {
public:
    /// Any of them may be left empty.
    struct Callbacks {
        std::function<void(AoeVfxInstance&, AoeCharacterVfx&)> triggerEntered;  ///< A character's first collider has come in.
        std::function<void(AoeVfxInstance&, AoeCharacterVfx&)> triggerExited;   ///< Its last has left.
        std::function<void(AoeVfxInstance&)> detectionStopped;
        std::function<void(AoeVfxInstance&)> released;  ///< Faded out and hidden.
    };

    Event<> onActivate;

    void Describe(Fields& fields) override { fields("particleSystems", _particleSystems)("onActivate", onActivate); }

    /// A negative duration plays until it is stopped.
    void Play(AoeVfxId id, Vec3 position, float radius, float duration, Callbacks callbacks = {});
    void StopEmitting();  ///< Fades out.
    void StopForReuse();  ///< At once, and without any callback.

    float TriggerRadius() const { return _triggerCollider ? _triggerCollider->Radius() : 1; }
    AoeVfxId Id() const { return _id; }
    float Radius() const { return _radius; }
    float StartedAt() const { return _startedAt; }
    bool IsActive() const { return _isActive; }
    bool DetectionActive() const { return _detectionActive; }

private:
    void OnCreate() override { SetUp(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetUp();
    Routine Live(float duration);
    Routine StopAndRelease();

    std::vector<Ref<ParticleSystem>> _particleSystems;  ///< Left empty: all below this object.

    Ref<SphereCollider> _triggerCollider;
    std::optional<Vec3> _baseScale;
    std::vector<Ref<AoeCharacterVfx>> _triggerContacts;  ///< One entry for each collider inside.
    Callbacks _callbacks;
    RoutineHandle _lifetime;
    AoeVfxId _id = AoeVfxId::Frost;
    float _radius = 0, _startedAt = 0;
    bool _isActive = false, _detectionActive = false;
};

}  // namespace Kestrane
