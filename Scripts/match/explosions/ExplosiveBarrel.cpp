/*
 * Turns the first hit on a barrel into one blast, a burst of effects and, later, the barrel's
 * removal. The hit sets a flag, starts a routine that strikes the surroundings and then waits, and
 * plays the effects in the same call. The scene object has to outlive its hidden model, because
 * the routine still runs on it.
 */
#include "Scripts/match/explosions/ExplosiveBarrel.h"

#include "Engine/animation/CameraBrain.h"
#include "Engine/core/Strings.h"
#include "Scripts/foundation/effects/LensEffects.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/match/explosions/IExplosionBanner.h"

namespace Kestrane {

void ExplosiveBarrel::Describe(Fields& fields) {
    fields("explosionRadius", _blast.explosionRadius)("maxColliders", _blast.maxColliders)("hitMask", _blast.hitMask);
    fields("explosionEpicenterForce", _blast.epicenterForce)("explosionEpicenterDamage", _blast.epicenterDamage);
    fields("damageFalloff", _blast.damageFalloff)("lifetime", _lifetime)("distributePerFrames", _blast.distributePerFrames);
    fields("explosionVFX", _explosionVFX)("explosionSFX", _explosionSFX)("doPrewarmSound", _doPrewarmSound)("model", _model);
    fields("myOwnCollider", _blast.excludeCollider)("impulseSource", _impulseSource)("impulsePower", _impulsePower);
    fields("_chromaticAberrationConfig", _chromaticAberrationConfig)("explosionLabelOverride", _explosionLabelOverride);
}

void ExplosiveBarrel::Inject(Container& services) { services.Optional(_banner).Optional(_chromaticAberrationController); }

void ExplosiveBarrel::OnCreate() {
    if (_doPrewarmSound) PrewarmSound(_explosionSFX);
}

void ExplosiveBarrel::Hit(Vec3, Vec3) {
    // The flag is set before the blast starts, so a second bullet or a neighbour's blast finds it
    // true and returns.
    if (std::exchange(_isExploded, true)) return;
    StartRoutine(Explode());
    PlayEffects();
}

Routine ExplosiveBarrel::Explode() {
    _blast.epicenter = Object().Position();
    // The wait below begins once the blast is through with its targets, which may take several
    // frames. The routine gets its own copy of `_blast`.
    co_await ExplosionUtility::ExplodeRoutine(_blast);
    co_await Seconds{_lifetime};
    Object().Destroy();
}

void ExplosiveBarrel::PlayEffects() {
    if (_explosionVFX) _explosionVFX->Play();
    PlaySound(_explosionSFX);
    if (_impulseSource) _impulseSource->GenerateImpulse(_impulsePower);
    if (_model) _model->SetActive(false);
    if (_chromaticAberrationController && _chromaticAberrationConfig)
        _chromaticAberrationController->PlayChromaticAberration(*_chromaticAberrationConfig);
    HapticFeedback::Medium();
    // A label of blanks alone counts as empty and gives "Barrel Shot", but " Boom " is shown with
    // its blanks.
    if (_banner)
        _banner->ShowExplosionInfo(Trim(_explosionLabelOverride).empty() ? std::string(DefaultExplosionLabel) : _explosionLabelOverride);
}

}  // namespace Kestrane
