#pragma once

#include "Engine/scene/ObjectPool.h"
#include "Engine/scene/Template.h"
#include "Scripts/foundation/types/LoadoutTypes.h"
#include "Scripts/match/weapons/Ammo.h"

namespace Kestrane {

class AudioClipExtended;
class Bullet;
class IBoosters;
class ISpecialAmmo;

/// Any character's weapon: a magazine, and pooled bullets that leave along its object's forward axis.
class Rifle : public Component {
public:
    Event<> OnShot;
    Event<> OnBarrelHit;                  ///< One of its bullets has set off a barrel.
    Event<int, int, bool> OnAmmoChanged;  ///< Rounds left, capacity, and whether one is golden.

    Rifle();
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Fires a round, or clicks when there is none.
    void Shoot();
    /// Whether a shot fired now would strike anything.
    bool HitCheck() const;
    float ProjectileSpeed() const;  ///< Metres a second.
    Ray LineOfFire() const;

    void Reload() { _ammo.Reload(); }
    void ClearAmmo() { _ammo.Clear(); }  ///< Raises no event.
    int MagazineCapacity() const { return _ammo.CurrentMaxCount(); }
    void EnableGoldenBullet() { _ammo.EnableGoldenBullet(); }  ///< From the next reload on.
    void SetStat(float damage) { _damage = damage; }
    float Damage() const { return _damage * _damageMultiplier; }  ///< Of a plain round, boosted or not.
    SpecialAmmoType LoadedAmmo() const { return _specialAmmoType; }
    void SetDamageMultiplier(float factor) { _damageMultiplier = factor; }

    // Each of these also reloads.
    void ApplyBooster(BoosterType booster);
    void ApplySpecialAmmo(SpecialAmmoType type);
    void SetExtraBullets(int count);
    void ResetGoldenBullet();  ///< Takes the extra bullets away too.

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    virtual void OnShoot();

private:
    Ref<Bullet> CreateBullet();
    void PlayHere(const Asset<AudioClipExtended>& sound) const;

    Ammo _ammo;
    float _offset = 0;  ///< Metres below the rifle at which bullets start.
    float _damage = 0;
    Asset<AudioClipExtended> _shootSound, _dryShootSound, _reloadSound, _shellSound;
    Prefab<Bullet> _bulletTemplate;

    Ref<IBoosters> _boosterController;
    Ref<ISpecialAmmo> _specialAmmoController;
    ObjectPool<Ref<Bullet>> _bulletPool;
    Ref<SceneObject> _bulletsHolder;
    float _damageMultiplier = 1;
    SpecialAmmoType _specialAmmoType = SpecialAmmoType::Default;
};

}  // namespace Kestrane
