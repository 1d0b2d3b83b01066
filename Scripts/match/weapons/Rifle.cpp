/*
 * Fires pooled bullets from a magazine. Shoot asks _ammo for a round, takes a bullet from the
 * pool, sets its place and stats and launches it, and the bullet's release event brings it back to
 * the pool. Boosters and special ammunition change the magazine or the damage factor, and changes
 * to the magazine are followed by a reload.
 */
#include "Scripts/match/weapons/Rifle.h"

#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/match/ports/IBoosters.h"
#include "Scripts/match/ports/ISpecialAmmo.h"
#include "Scripts/match/weapons/Bullet.h"

namespace Kestrane {
namespace {

constexpr int MaxIdleBullets = 10000;
constexpr float HitCheckRange = 55;  ///< Metres: to just behind the other side.

}  // namespace

Rifle::Rifle()
    : _bulletPool({.create = [this] { return CreateBullet(); },
                   .onGet = [](Ref<Bullet>& bullet) { bullet->Object().SetActive(true); },
                   .onRelease = [](Ref<Bullet>& bullet) { bullet->Object().SetActive(false); },
                   .onDestroy = [](Ref<Bullet>& bullet) { bullet->Object().Destroy(); }},
                  MaxIdleBullets) {
    _ammo.OnChanged.Subscribe(this, [this](int left, int capacity, bool golden) { OnAmmoChanged(left, capacity, golden); });
}

void Rifle::Describe(Fields& fields) {
    fields("_ammo", _ammo)("_offset", _offset)("_damage", _damage)("_bulletTemplate", _bulletTemplate)("OnShot", OnShot);
    fields("_shootSound", _shootSound)("_dryShootSound", _dryShootSound)("_reloadSound", _reloadSound)("_shellSound", _shellSound);
}

void Rifle::Inject(Container& services) { services.Optional(_boosterController).Optional(_specialAmmoController); }

void Rifle::OnCreate() { _bulletsHolder = &SceneObject::Create("bullets"); }

void Rifle::OnFirstFrame() {
    // The first lead-in empties the magazine before this frame comes, and it has to stay empty.
    if (MagazineCapacity() == 0) Reload();
}

// The pool calls this only for a new bullet, so the subscriptions are made once and last through
// every reuse. Subscribing at each shot would release a bullet several times.
Ref<Bullet> Rifle::CreateBullet() {
    Bullet& bullet = _bulletTemplate.Instantiate(_bulletsHolder.Get());
    bullet.OnBulletReleased.Subscribe(this, [this](Bullet& released) { _bulletPool.Release(&released); });
    bullet.OnBarrelHit.Subscribe(this, [this] { OnBarrelHit(); });
    return &bullet;
}

void Rifle::Shoot() {
    const Ammo::Round round = _ammo.Shoot();
    // An empty magazine only clicks: OnShoot is not reached, so there is no shot event and no
    // recoil.
    if (round == Ammo::Round::None) return PlayHere(_dryShootSound);

    const Ray line = LineOfFire();
    const Ref<Bullet> bullet = _bulletPool.Get();
    // The position must be set before the launch, because the bullet measures its arming distance
    // and its first sweep from it.
    bullet->Object().SetPosition(line.origin);
    bullet->SetStats(_damage * _damageMultiplier, round == Ammo::Round::Special ? _specialAmmoType : SpecialAmmoType::Default);
    bullet->Shoot(line.direction);
    OnShoot();
}

void Rifle::OnShoot() {
    for (const auto* sound : {&_shootSound, &_reloadSound, &_shellSound}) PlayHere(*sound);
    OnShot();
}

void Rifle::PlayHere(const Asset<AudioClipExtended>& sound) const { PlaySound(sound, Object().Position()); }

Ray Rifle::LineOfFire() const { return {Object().Position() - Object().Up() * _offset, Object().Forward()}; }

// Uses the template's radius and mask, so it looks for what a bullet would strike, but along a
// straight line without gravity.
bool Rifle::HitCheck() const {
    return Physics::SphereCast(LineOfFire(), _bulletTemplate->HitRadius(), HitCheckRange, _bulletTemplate->HitMask(), Triggers::Ignore)
        .has_value();
}

float Rifle::ProjectileSpeed() const { return _bulletTemplate ? _bulletTemplate->InitialSpeed() : 0; }

void Rifle::ApplyBooster(BoosterType booster) {
    // Without a controller every booster counts as None, so the lines below never reach through a
    // null reference.
    if (!_boosterController) booster = BoosterType::None;
    // Both values are set each time, so that choosing one booster clears the other. A damage boost
    // puts the extra bullets back to 0.
    SetExtraBullets(booster == BoosterType::ExtraBullet ? _boosterController->GetExtraBulletCount() : 0);
    SetDamageMultiplier(booster == BoosterType::DamageBoost ? _boosterController->GetDamageMultiplier() : 1);
}

void Rifle::ApplySpecialAmmo(SpecialAmmoType type) {
    _specialAmmoType = type;
    // The plain type, or a missing controller, leaves no special rounds. The reload then applies
    // the new count.
    _ammo.SetSpecialRounds(type != SpecialAmmoType::Default && _specialAmmoController ? _specialAmmoController->GetAmmoPerTurn(type) : 0);
    Reload();
}

void Rifle::SetExtraBullets(int count) {
    _ammo.SetExtraBullets(count);
    Reload();
}

void Rifle::ResetGoldenBullet() {
    // Comes first because SetExtraBullets reloads, and that reload should already find the golden
    // bullet disabled.
    _ammo.DisableGoldenBullet();
    SetExtraBullets(0);
}

}  // namespace Kestrane
