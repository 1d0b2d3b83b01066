/*
 * Listens to the bullet's hits and, when ammunition, configuration and distance allow, passes one
 * of them to the derived class as an area effect.
 */
#include "Scripts/match/special_ammo/AreaRound.h"

#include "Engine/scene/Tween.h"
#include "Scripts/match/explosions/ExplosionUtility.h"

namespace Kestrane {

void AreaRound::OnCreate() {
    _bullet = GetComponent<Bullet>();
    _bullet->OnHit.Subscribe(this, &AreaRound::OnBulletHit);
}

void AreaRound::OnBulletHit(Vec3 point, Collider& hitCollider, bool skipBodyDamage) {
    if (_hasGoneOff || _bullet->AmmoType() != _type || !_specialAmmoController) return;
    const SpecialAmmoEffect* effect = _specialAmmoController->GetConfig(_type);
    if (!effect || effect->areaRadius <= 0) return;
    // A hit refused here does not use up the effect, so a later one in the same flight can still
    // set it off.
    if (!ExplosionUtility::IsValidExplosionPoint(point, _bullet->ShotPosition(), Object().Forward())) return;
    _hasGoneOff = true;
    GoOff({point, hitCollider, skipBodyDamage}, *effect);
}

void AreaRound::PlayCopy(const Prefab<ParticleSystem>& effect, Vec3 point, float lifetime) {
    if (!effect) return;
    ParticleSystem& copy = effect.Instantiate(point, Quat{});
    copy.Play();
    // The delay belongs to the copy it destroys, not to the bullet.
    Tween::Delay(copy, lifetime, [&copy] { copy.Object().Destroy(); });
}

}  // namespace Kestrane
