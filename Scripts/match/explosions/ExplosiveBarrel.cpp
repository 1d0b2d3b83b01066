#include "Scripts/match/explosions/ExplosiveBarrel.h"

#include "Engine/animation/CameraBrain.h"
#include "Scripts/foundation/settings/HapticFeedback.h"

namespace Kestrane {

void ExplosiveBarrel::Describe(Fields& fields) {
    fields("explosionRadius", _blast.explosionRadius)("maxColliders", _blast.maxColliders)("hitMask", _blast.hitMask);
    fields("explosionEpicenterForce", _blast.epicenterForce)("explosionEpicenterDamage", _blast.epicenterDamage);
    fields("damageFalloff", _blast.damageFalloff)("lifetime", _lifetime)("distributePerFrames", _blast.distributePerFrames);
    fields("explosionVFX", _explosionVFX)("explosionSFX", _explosionSFX)("doPrewarmSound", _doPrewarmSound)("model", _model);
    fields("myOwnCollider", _blast.excludeCollider)("impulseSource", _impulseSource)("impulsePower", _impulsePower);
    fields("explosionLabelOverride", _explosionLabelOverride);
}

void ExplosiveBarrel::OnCreate() {
    if (_doPrewarmSound) PrewarmSound(_explosionSFX);
}

void ExplosiveBarrel::Hit(Vec3, Vec3) {
    if (std::exchange(_isExploded, true)) return;
    StartRoutine(Explode());
    PlayEffects();
}

Routine ExplosiveBarrel::Explode() {
    _blast.epicenter = Object().Position();
    co_await ExplosionUtility::ExplodeRoutine(_blast);
    co_await Seconds{_lifetime};
    Object().Destroy();
}

void ExplosiveBarrel::PlayEffects() {
    if (_explosionVFX) _explosionVFX->Play();
    PlaySound(_explosionSFX);
    if (_impulseSource) _impulseSource->GenerateImpulse(_impulsePower);
    if (_model) _model->SetActive(false);
    HapticFeedback::Medium();
}

}  // namespace Kestrane
