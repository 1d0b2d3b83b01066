/*
 * Fills in an explosion from the impact and the bullet, starts it as a routine and plays the
 * effects around it. The described tuning values stay in _blast, while GoOff overwrites epicentre,
 * radius, mask, damage and exclusion at each impact. Particles appear at the point struck, which
 * can differ in z from the centre of the blast.
 */
#include "Scripts/match/special_ammo/TntBullet.h"

#include "Engine/animation/CameraBrain.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/match/armor/Armor.h"
#include "Scripts/match/characters/Body.h"
#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/characters/CollisionProvider.h"

namespace Kestrane {
namespace {

constexpr float EffectLifetime = 2.5f;  ///< Seconds.

// Looks for the armour on the attached rigidbody, as the collider struck may belong to a child
// object; without a rigidbody it is no plate.
bool IsPlate(const Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    return body && body->GetComponent<Armor>();
}

}  // namespace

void TntBullet::Describe(Fields& fields) {
    fields("maxColliders", _blast.maxColliders)("distributePerFrames", _blast.distributePerFrames);
    fields("explosionForce", _blast.epicenterForce)("explosionDamageFalloff", _blast.damageFalloff);
    _depths.Describe(fields);
    fields("explosionVFX", _explosionVFX)("explosionImpulseSource", _explosionImpulseSource);
    fields("explosionImpulsePower", _explosionImpulsePower)("explosionChromaticAberrationConfig", _explosionChromaticAberrationConfig);
}

void TntBullet::Inject(Container& services) {
    AreaRound::Inject(services);
    services.Optional(_chromaticAberrationController);
}

void TntBullet::GoOff(const Impact& impact, const SpecialAmmoEffect& effect) {
    const auto* zone = CollisionProvider::TryGetCollidableItem<BodyPartHandler>(&impact.collider);
    if (zone && impact.skipBodyDamage) zone->GetBody()->ApplyRagdollForce(Axis::Up * ExplosionUtility::RagdollUpwardForce);

    const bool stopped = impact.skipBodyDamage && IsPlate(impact.collider);
    // With default depths, a hit at z 30 in the player's turn is centred at z 50.75, but at 30 if
    // a plate stopped the round. The x and y are those of the impact in both cases.
    _blast.epicenter = {impact.point.x, impact.point.y, stopped ? impact.point.z : _depths.OfTarget()};
    _blast.explosionRadius = effect.areaRadius;
    _blast.hitMask = GetBullet().HitMask();
    _blast.excludeCollider = &impact.collider;
    _blast.epicenterDamage = float(GetBullet().Damage());
    _blast.bodyAlreadyHit = impact.skipBodyDamage;
    StartRoutine(ExplosionUtility::ExplodeRoutine(_blast));
    PlayEffects(impact.point);
}

void TntBullet::PlayEffects(Vec3 point) {
    PlayCopy(_explosionVFX, point, EffectLifetime);
    if (_explosionImpulseSource) _explosionImpulseSource->GenerateImpulse(_explosionImpulsePower);
    // The controller is an optional service and the config may be unset, so the lens effect is
    // left out unless both are there.
    if (_chromaticAberrationController && _explosionChromaticAberrationConfig)
        _chromaticAberrationController->PlayChromaticAberration(*_explosionChromaticAberrationConfig);
    HapticFeedback::Medium();
}

}  // namespace Kestrane
