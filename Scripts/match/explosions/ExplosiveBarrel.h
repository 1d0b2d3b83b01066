#pragma once

#include "Engine/render/ParticleSystem.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/match/explosions/ExplosionUtility.h"
#include "Scripts/match/weapons/IHitable.h"

namespace Kestrane {

class CameraImpulseSource;
class ChromaticAberrationController;
class IExplosionBanner;
struct ChromaticAberrationConfig;

/// Goes off at the first bullet or blast that strikes it, and is removed once its effects have died down.
class ExplosiveBarrel : public Component, public IHitable {
public:
    static constexpr std::string_view DefaultExplosionLabel = "Barrel Shot";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Hit(Vec3 point, Vec3 force) override;
    bool IsExploded() const { return _isExploded; }

private:
    void OnCreate() override;
    void OnEnable() override { _isExploded = false; }

    Routine Explode();
    void PlayEffects();

    Explosion _blast{.epicenterDamage = 50};
    float _lifetime = 5;  ///< Seconds from the blast's end to the barrel's removal.
    Ref<ParticleSystem> _explosionVFX;
    Asset<AudioClipExtended> _explosionSFX;
    bool _doPrewarmSound = false;
    Ref<SceneObject> _model;
    Ref<CameraImpulseSource> _impulseSource;
    float _impulsePower = 0.2f;
    Asset<ChromaticAberrationConfig> _chromaticAberrationConfig;
    std::string _explosionLabelOverride;

    Ref<IExplosionBanner> _banner;
    Ref<ChromaticAberrationController> _chromaticAberrationController;
    bool _isExploded = false;
};

}  // namespace Kestrane
