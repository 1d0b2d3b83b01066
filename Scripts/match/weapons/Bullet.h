#pragma once

#include <span>

#include "Engine/physics/Rigidbody.h"
#include "Scripts/foundation/types/LoadoutTypes.h"

namespace Kestrane {

class BodyPartHandler;
class ChunkGraphManager;
class ISpecialAmmo;

/// One pooled shot. Every physics step it sweeps a small sphere along the way it has just flown and resolves what it met, nearest
/// first, and then looks two steps ahead for a body. It hurts one body at most, and only a shielding plate stops it.
class Bullet : public Component {
public:
    Event<> OnLaunched;
    /// Something was struck at that point. The flag is set when a blast there must spare bodies: it was a shielding plate, or this
    /// shot has hit a body already.
    Event<Vec3, Collider&, bool> OnHit;
    Event<BodyPartHandler&> OnBodyHit;  ///< Just before its `OnHit`.
    Event<> OnBarrelHit;                ///< At most once a shot.
    Event<bool> OnSlowedChanged;
    Event<Bullet&> OnBulletReleased;  ///< Its flight is over.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SetStats(float damage, SpecialAmmoType ammoType);
    /// Launches it from where it is.
    void Shoot(Vec3 direction);
    /// Slows it to a crawl, smoothly drawn, for the bullet camera; or gives it its speed back.
    void Interpolation(bool slowed);

    int Damage() const { return _damage; }
    SpecialAmmoType AmmoType() const { return _ammoType; }
    Vec3 ShotPosition() const { return _shotPosition; }
    LayerMask HitMask() const { return _hitMask; }
    float HitRadius() const { return _hitRadius; }
    float InitialSpeed() const { return _force; }

    /// The fracture graph on the collider's own object, or null.
    static ChunkGraphManager* TryGetChunkGraphManager(const Collider& collider);
    /// Wakes the sleeping props among `hits`, nearest first, up to the first that is awake or is no prop: the bullet stops there.
    static void WakeSleepingGraphs(std::span<const RaycastHit> hits);

protected:
    void OnCreate() override;

private:
    static constexpr size_t MaxHitsPerSweep = 10;

    void FixedUpdate() override;
    void Update() override;

    std::span<const RaycastHit> Sweep(Vec3 from, Vec3 way);
    void CheckHits();
    void PredictBodyHit();
    void TryHit(const RaycastHit& hit);
    void HitBody(BodyPartHandler& zone, Rigidbody& bone);
    void HitTarget(Rigidbody& target, Vec3 point, Vec3 push);
    static Routine PushLater(Ref<Rigidbody> target, Vec3 push, Vec3 point);
    void Release();

    LayerMask _hitMask;
    float _hitForce = 20;          ///< Newtons, on what is struck.
    float _hitRadius = 0.1f;       ///< Metres.
    float _force = 100;            ///< Newton seconds at launch: metres a second, at its mass of 1.
    float _gravityMultiplier = 1;  ///< Of the world's gravity.

    Ref<ISpecialAmmo> _specialAmmoController;
    Ref<Rigidbody> _rigidbody;
    int _damage = 0;
    SpecialAmmoType _ammoType = SpecialAmmoType::Default;

    Vec3 _shotPosition{0}, _prevPosition{0};
    std::array<RaycastHit, MaxHitsPerSweep> _hits;
    std::vector<Ref<Rigidbody>> _hittedBodies;
    bool _hittedBody = false, _hittedBarrel = false, _predictiveHitBody = false;
    bool _slowed = false, _released = false;
};

}  // namespace Kestrane
