#pragma once

#include "Engine/render/ParticleSystem.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/match/weapons/IHitable.h"

namespace Kestrane {

/// A simple prop that comes apart at its first hit: each listed part becomes a body of its own, and falls.
class BreakOnHit : public Component, public IHitable {
public:
    static constexpr float MinMass = 0.001f;  ///< Kilograms.

    void Describe(Fields& fields) override {
        fields("splitParts", _splitParts)("coreMass", _coreMass)("hitVFX", _hitVFX)("hitSFX", _hitSFX);
    }
    void Hit(Vec3 point, Vec3 force) override;

private:
    struct BreakingPart {
        Ref<SceneObject> part;
        float mass = 1;  ///< Kilograms.

        void Describe(Fields& fields) { fields("part", part)("mass", mass); }
    };

    std::vector<BreakingPart> _splitParts;
    float _coreMass = 1;               ///< Kilograms of what is left.
    Ref<ParticleSystem> _hitVFX;       ///< Played where it was hit, as it breaks.
    Asset<AudioClipExtended> _hitSFX;  ///< Heard as it breaks; later hits are the prop's other components' to answer.
    bool _broken = false;
};

}  // namespace Kestrane
