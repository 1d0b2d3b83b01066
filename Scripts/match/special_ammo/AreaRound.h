#pragma once

#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Template.h"
#include "Scripts/match/ports/ISpecialAmmo.h"
#include "Scripts/match/weapons/Bullet.h"

namespace Kestrane {

/// Base of the components on the bullet template that give one type of ammunition its area effect. When the bullet carries that type,
/// the effect goes off once a flight, at the first hit that is clear of the muzzle.
class AreaRound : public Component {
public:
    void Inject(Container& services) override { services.Optional(_specialAmmoController); }

    /// `skipBodyDamage`: the bullet was stopped by a plate, or has hurt a body already.
    void OnBulletHit(Vec3 point, Collider& hitCollider, bool skipBodyDamage);

protected:
    struct Impact {
        Vec3 point;
        Collider& collider;
        bool skipBodyDamage;
    };

    explicit AreaRound(SpecialAmmoType type) : _type(type) {}

    virtual void GoOff(const Impact& impact, const SpecialAmmoEffect& effect) = 0;
    const Bullet& GetBullet() const { return *_bullet; }
    /// Plays a copy of the effect and removes it after that many seconds.
    static void PlayCopy(const Prefab<ParticleSystem>& effect, Vec3 point, float lifetime);

private:
    void OnCreate() override;
    void OnEnable() override { _hasGoneOff = false; }

    SpecialAmmoType _type;
    Ref<ISpecialAmmo> _specialAmmoController;
    Ref<Bullet> _bullet;
    bool _hasGoneOff = false;
};

}  // namespace Kestrane
