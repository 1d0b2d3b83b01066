/*
 * Carries one shot from launch to release. Rifle sets the damage with SetStats and calls Shoot,
 * and from then on FixedUpdate sweeps the stretch flown since the last step and TryHit sorts each
 * rigid body it met into armor, fracture chunk, body part or other target. _hittedBodies and the
 * flags hold what this flight has already struck, so Shoot must clear them before a pooled bullet
 * flies again. Results leave through the events, and Release raises OnBulletReleased once, which
 * sends the bullet back to its pool.
 */
#include "Scripts/match/weapons/Bullet.h"

#include "Scripts/match/armor/Armor.h"
#include "Scripts/match/characters/Body.h"
#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/characters/CollisionProvider.h"
#include "Scripts/match/explosions/ExplosiveBarrel.h"
#include "Scripts/match/fracture/ChunkGraphManager.h"
#include "Scripts/match/fracture/ChunkNode.h"
#include "Scripts/match/ports/ISpecialAmmo.h"
#include "Scripts/match/weapons/IHitable.h"

namespace Kestrane {
namespace {

constexpr float ArmingDistance = 5;   ///< Metres flown before it strikes anything, which clears the shooter's own cover.
constexpr float Range = 500;          ///< Metres from the world's origin.
constexpr float SlowedSpeed = 0.05f;  ///< Share of its speed.
constexpr float SpeedAfterBody = 0.25f;
constexpr float PushAfterChunk = 0.01f;  ///< Share of the push that is left once it has broken a chunk loose.
constexpr int StepsPredicted = 2;

}  // namespace

void Bullet::Describe(Fields& fields) {
    fields("_hitMask", _hitMask)("_hitForce", _hitForce)("_hitRadius", _hitRadius)("_force", _force)("_gravityMultiplier",
                                                                                                     _gravityMultiplier);
}

void Bullet::Inject(Container& services) { services.Optional(_specialAmmoController); }

void Bullet::OnCreate() { _rigidbody = GetComponent<Rigidbody>(); }

void Bullet::SetStats(float damage, SpecialAmmoType ammoType) {
    const SpecialAmmoEffect* effect = _specialAmmoController ? _specialAmmoController->GetConfig(ammoType) : nullptr;
    _ammoType = ammoType;
    // Without a controller or a config the factor is 1. A damage of 30 with a multiplier of 1.5 is
    // stored as 45.
    _damage = RoundToInt(damage * (effect ? effect->damageMultiplier : 1));
}

void Bullet::Shoot(Vec3 direction) {
    // This must come before the impulse: on a bullet still slowed it multiplies the velocity by
    // 20, which would also speed up the new launch.
    Interpolation(false);
    _shotPosition = _prevPosition = Object().Position();
    _released = _hittedBody = _hittedBarrel = _predictiveHitBody = false;
    _hittedBodies.clear();

    Object().SetRotation(LookRotation(direction));
    _rigidbody->SetVelocity(Vec3(0));
    _rigidbody->AddForce(direction * _force, ForceMode::Impulse);
    // Raised last, so that listeners already read the new ShotPosition.
    OnLaunched();
}

void Bullet::Interpolation(bool slowed) {
    // Asking twice for the same state must not scale the speed twice. A speed of 100 drops to 5
    // and comes back as 100.
    if (std::exchange(_slowed, slowed) == slowed) return;
    _rigidbody->interpolate = slowed;
    _rigidbody->SetVelocity(_rigidbody->Velocity() * (slowed ? SlowedSpeed : 1 / SlowedSpeed));
    OnSlowedChanged(slowed);
}

void Bullet::FixedUpdate() {
    _rigidbody->AddForce(Physics::Gravity * _gravityMultiplier * _rigidbody->mass, ForceMode::Acceleration);
    const Vec3 position = _rigidbody->Position();
    if (glm::distance(position, _shotPosition) >= ArmingDistance) {
        CheckHits();
        if (!_released && !_predictiveHitBody) PredictBodyHit();
    }
    // Kept up to date before arming too, so the first sweep covers one step and not the way from
    // the muzzle. At 2 metres a step, the first sweep runs from 4 to 6 metres.
    _prevPosition = position;
}

void Bullet::Update() {
    if (_gravityMultiplier != 0 && !_slowed) Object().SetRotation(LookRotation(_rigidbody->Velocity()));
    if (glm::length(Object().Position()) > Range) Release();
}

// The result is a view into _hits, which the next Sweep overwrites. It holds at most
// MaxHitsPerSweep hits.
std::span<const RaycastHit> Bullet::Sweep(Vec3 from, Vec3 way) {
    const int count = Physics::SphereCast({from, Normalized(way)}, _hitRadius, glm::length(way), _hitMask, _hits, Triggers::Ignore);
    return std::span(_hits).first(size_t(count));
}

void Bullet::CheckHits() {
    const Vec3 way = _rigidbody->Position() - _prevPosition;
    // A sleeping prop is one collider. Waking it puts its chunks in its place, so the sweep has to be made again.
    WakeSleepingGraphs(Sweep(_prevPosition, way));
    for (const RaycastHit& hit : Sweep(_prevPosition, way)) {
        // A shielding plate releases the bullet in mid-list, and what lies behind it must stay
        // untouched.
        if (!_released) TryHit(hit);
    }
}

void Bullet::PredictBodyHit() {
    for (const RaycastHit& hit : Sweep(_rigidbody->Position(), _rigidbody->Velocity() * (Time::FixedDelta * StepsPredicted))) {
        if (!hit.rigidbody) continue;
        // A shielding plate would stop the bullet, so no body behind it is warned.
        if (const Armor* armor = hit.rigidbody->GetComponent<Armor>(); armor && armor->IsShielding()) return;
        if (auto* zone = CollisionProvider::TryGetCollidableItem<BodyPartHandler>(hit.collider)) {
            // One warning a flight: FixedUpdate stops predicting once this is set.
            _predictiveHitBody = true;
            return zone->GetBody()->OnPredictiveBulletHit(*hit.rigidbody, *this);
        }
    }
}

void Bullet::TryHit(const RaycastHit& hit) {
    // Colliders without a rigid body are passed through. One that was struck before is skipped,
    // since successive sweeps can meet it again.
    if (!hit.rigidbody || std::ranges::count(_hittedBodies, hit.rigidbody, &Ref<Rigidbody>::Get) > 0) return;
    Rigidbody& target = *_hittedBodies.emplace_back(hit.rigidbody);
    // At distance zero the sweep began in contact, so the bullet's own position serves as the
    // point.
    const Vec3 point = hit.distance == 0 ? _rigidbody->Position() : hit.point;
    Vec3 push = Normalized(_rigidbody->Velocity()) * _hitForce;

    if (auto* armor = target.GetComponent<Armor>()) {
        // Read before Hit, which may change it. Armor that is not shielding takes the hit and lets
        // the bullet fly on.
        const bool shielding = armor->IsShielding();
        armor->Hit(point, push);
        OnHit(point, *hit.collider, shielding);
        if (shielding) Release();
        return;
    }
    if (auto* chunk = target.GetComponent<ChunkNode>()) {
        chunk->Break(push, point);
        // With the default force of 20, a push of 0.2 is left for HitTarget.
        push *= PushAfterChunk;
    }
    auto* zone = CollisionProvider::TryGetCollidableItem<BodyPartHandler>(hit.collider);
    if (zone && !_hittedBody) HitBody(*zone, target);
    OnHit(point, *hit.collider, _hittedBody);
    // Once a body has been hit, later targets still raise OnHit, but they get neither Hit nor a
    // push.
    if (!_hittedBody) HitTarget(target, point, push);
}

void Bullet::HitBody(BodyPartHandler& zone, Rigidbody& bone) {
    _hittedBody = true;
    // A speed of 100 becomes 25. The bullet flies on and can still break chunks and strike armor.
    _rigidbody->SetVelocity(_rigidbody->Velocity() * SpeedAfterBody);
    if (!zone.GetBody()->RagdollActive()) zone.GetBody()->OnBulletHit(bone, *this);
    OnBodyHit(zone);
}

void Bullet::HitTarget(Rigidbody& target, Vec3 point, Vec3 push) {
    if (auto* hitable = target.GetComponent<IHitable>()) {
        const auto* barrel = dynamic_cast<ExplosiveBarrel*>(hitable);
        // Read before Hit, which may explode the barrel and so hide that this shot did it.
        const bool setsOffBarrel = barrel && !barrel->IsExploded();
        hitable->Hit(point, push);
        if (setsOffBarrel && !std::exchange(_hittedBarrel, true)) OnBarrelHit();
    }
    StartRoutine(PushLater(&target, push, point));
}

Routine Bullet::PushLater(Ref<Rigidbody> target, Vec3 push, Vec3 point) {
    // By then whatever the hit has broken loose is free to move.
    co_await NextPhysicsStep{};
    co_await NextPhysicsStep{};
    // The target may have been destroyed during the two steps.
    if (target) target->AddForceAtPosition(push, point);
}

void Bullet::Release() {
    if (!std::exchange(_released, true)) OnBulletReleased(*this);
}

ChunkGraphManager* Bullet::TryGetChunkGraphManager(const Collider& collider) { return collider.GetComponent<ChunkGraphManager>(); }

void Bullet::WakeSleepingGraphs(std::span<const RaycastHit> hits) {
    for (const RaycastHit& hit : hits) {
        ChunkGraphManager* graph = TryGetChunkGraphManager(*hit.collider);
        if (!graph || !graph->Asleep()) return;
        graph->WakeUp();
    }
}

}  // namespace Kestrane
