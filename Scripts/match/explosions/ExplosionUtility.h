#pragma once

#include "Engine/core/Curve.h"
#include "Engine/physics/Rigidbody.h"
#include "Scripts/foundation/types/CombatTypes.h"

namespace Kestrane {

/// Everything about one blast.
struct Explosion {
    Vec3 epicenter{0};
    float explosionRadius = 1;  ///< Metres, above zero.
    LayerMask hitMask;          ///< What it strikes, and what may block it.
    int maxColliders = 10;      ///< Only the nearest so many are struck.
    Ref<Collider> excludeCollider;
    float epicenterForce = 0;  ///< Newtons for one physics step, falling to nothing at the radius.
    float epicenterDamage = 0;
    Curve damageFalloff;  ///< The fraction of damage lost, by the fraction of the radius.
    CombatDamageSource source = CombatDamageSource::ExplosiveBarrel;
    int distributePerFrames = 1;       ///< Frames over which the targets are spread.
    bool bodyAlreadyHit = false;       ///< Spares every character.
    float chunkUpwardBoost = 0;        ///< Upward impulse on chunks, as a fraction of the push.
    float otherUpwardBoost = 0;        ///< The same on other bodies.
    std::optional<Vec3> shieldOrigin;  ///< A second point from which a character must be in the open to be hurt.
};

/// Its colliders shelter characters from blasts.
class ExplosionBlocker : public Component {};

/// The blast that barrels and TNT share.
namespace ExplosionUtility {

inline constexpr float MinExplosionDistance = 5;  ///< Metres from the muzzle.
inline constexpr float ChunkUpwardBoost = 0;
inline constexpr float OtherUpwardBoost = 0.2f;
inline constexpr float RagdollUpwardForce = 25;  ///< Newton-seconds on each bone.

/// Far enough from the muzzle, and not behind it.
bool IsValidExplosionPoint(Vec3 point, Vec3 shotPosition, Vec3 forward);

/// Wakes the props in reach and strikes all there is, nearest first but armour plates last, so that they shelter against this blast.
/// It hurts one hit zone at most. Targets that are destroyed before their turn are skipped.
Routine ExplodeRoutine(Explosion explosion);

struct HitResult {
    bool bodyHit = false;              ///< A character has been hurt by this blast, now or before.
    Rigidbody* forceTarget = nullptr;  ///< What the caller should push.
    bool isChunk = false;
};

/// Strikes one collider, with `explosion.bodyAlreadyHit` telling whether characters are spared.
HitResult ApplyHit(Collider& collider, const Explosion& explosion, Vec3 hitPoint, Vec3 force, int damage);

/// Whether a shielding plate, a shielded chunk or an `ExplosionBlocker` lies between the points.
bool IsBlocked(Vec3 epicenter, Vec3 target, LayerMask hitMask);

}  // namespace ExplosionUtility
}  // namespace Kestrane
