#pragma once

#include "Engine/physics/Collider.h"
#include "Engine/render/ParticleSystem.h"

namespace Kestrane {

KESTRANE_ENUM(AoeVfxId, Frost, TNT);

/// The particles that show one kind of area effect on a character. While enabled, zones of that kind find it by the character's colliders.
class AoeCharacterVfx : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    /// Ends emission; `clear` also removes the live particles.
    void Stop(bool clear);

    /// The enabled effect of that kind that the collider belongs to, or null.
    static AoeCharacterVfx* TryGetTarget(const Collider& collider, AoeVfxId effectId);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    AoeVfxId _effectId = AoeVfxId::Frost;
    std::vector<Ref<Collider>> _detectionColliders;     ///< Left empty: the collider on this object.
    std::vector<Ref<ParticleSystem>> _particleSystems;  ///< Left empty: all below this object.
    bool _stopAndClearOnEnable = true;
};

}  // namespace Kestrane
