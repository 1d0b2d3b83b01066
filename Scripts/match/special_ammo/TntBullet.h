#pragma once

#include "Scripts/foundation/effects/LensEffects.h"
#include "Scripts/match/explosions/ExplosionUtility.h"
#include "Scripts/match/special_ammo/AreaRound.h"
#include "Scripts/match/special_ammo/SideDepths.h"

namespace Kestrane {

class CameraImpulseSource;

/// A TNT round explodes beside whoever hides behind what it struck, for the bullet's own damage. A plate that stops it takes the blast.
class TntBullet : public AreaRound {
public:
    TntBullet() : AreaRound(SpecialAmmoType::Tnt) {}

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void GoOff(const Impact& impact, const SpecialAmmoEffect& effect) override;
    void PlayEffects(Vec3 point);

    /// Keep `distributePerFrames` at 1: a plate puts the bullet away, and a blast that is still under way ends with it.
    Explosion _blast{.maxColliders = 100,
                     .epicenterForce = 100,
                     .source = CombatDamageSource::AoeInstant,
                     .chunkUpwardBoost = ExplosionUtility::ChunkUpwardBoost,
                     .otherUpwardBoost = ExplosionUtility::OtherUpwardBoost};
    SideDepths _depths;
    Prefab<ParticleSystem> _explosionVFX;
    Ref<CameraImpulseSource> _explosionImpulseSource;
    float _explosionImpulsePower = 0.2f;
    Asset<ChromaticAberrationConfig> _explosionChromaticAberrationConfig;

    Ref<ChromaticAberrationController> _chromaticAberrationController;
};

}  // namespace Kestrane
