/*
 * Plays out one blast: gathers the colliders in reach, puts them in order, and strikes them in
 * batches over several frames. Each strike works out damage and push from the distance, and
 * `ApplyHit` decides by the kind of target what to do with them. Whether a body was already hit is
 * carried from strike to strike in the routine's own `Explosion`, so a blast hurts a body only
 * once, however many colliders it has.
 */
#include "Scripts/match/explosions/ExplosionUtility.h"

#include "Engine/core/Format.h"
#include "Scripts/match/armor/Armor.h"
#include "Scripts/match/characters/Body.h"
#include "Scripts/match/fracture/ChunkGraphManager.h"

namespace Kestrane::ExplosionUtility {
namespace {

constexpr size_t MaxShieldRayHits = 16;

struct Target {
    Ref<Collider> collider;
    float distance;  ///< Metres, at the moment of the blast.
};

bool IsShieldedChunk(const Collider& collider) {
    const auto* shield = collider.GetComponent<ChunkShield>();
    return shield && shield->IsShielded();
}

// Plain chunks and props let the blast through; only shielding armour, shielded chunks and
// blockers stop it.
bool Shelters(const RaycastHit& hit) {
    const auto* plate = hit.collider->GetComponent<Armor>();
    return (plate && plate->IsShielding()) || IsShieldedChunk(*hit.collider) || hit.collider->GetComponent<ExplosionBlocker>();
}

bool IsInTheOpen(Vec3 point, const Explosion& explosion) {
    // With a `shieldOrigin` both lines must be clear: cover from either point is enough to spare
    // the target.
    return !IsBlocked(explosion.epicenter, point, explosion.hitMask) &&
           !(explosion.shieldOrigin && IsBlocked(*explosion.shieldOrigin, point, explosion.hitMask));
}

/// The nearest, with the distances that the strikes are scaled by.
std::vector<OverlapHit> Overlap(const Explosion& explosion) {
    std::vector<OverlapHit> hits = Physics::OverlapSphereWithDistances(explosion.epicenter, explosion.explosionRadius, explosion.hitMask);
    // A negative limit counts as 0.
    if (std::ssize(hits) > explosion.maxColliders) hits.resize(std::max(0, explosion.maxColliders));
    return hits;
}

/// What is in reach once the sleeping props there have given way to their chunks.
std::vector<OverlapHit> Gather(const Explosion& explosion) {
    std::vector<OverlapHit> hits = Overlap(explosion);
    bool woken = false;
    for (const OverlapHit& hit : hits) {
        auto* prop = hit.collider->GetComponent<ChunkGraphManager>();
        // Props cut off by the collider limit are not in the list and stay asleep.
        if (!prop || !prop->Asleep()) continue;
        prop->WakeUp();
        woken = true;
    }
    return woken ? Overlap(explosion) : hits;
}

/// Nothing has moved since the hits were gathered, so their distances still hold.
std::vector<Target> InStrikingOrder(std::vector<OverlapHit> hits) {
    // Shields are judged once, before the first strike, so a chunk that loses its shield during
    // this blast is not struck by it.
    std::erase_if(hits, [](const OverlapHit& hit) { return IsShieldedChunk(*hit.collider); });
    // Armour goes last, so that this blast has not yet struck the plates when it tests whether a
    // body is behind them.
    std::ranges::stable_partition(hits, [](const OverlapHit& hit) { return !hit.collider->GetComponent<Armor>(); });
    std::vector<Target> targets;
    targets.reserve(hits.size());
    for (const OverlapHit& hit : hits) targets.push_back({hit.collider, hit.distance});
    return targets;
}

void Strike(const Target& target, Explosion& explosion) {
    // Frames pass between the batches, and a collider may be gone by its turn.
    if (!target.collider || target.collider == explosion.excludeCollider) return;
    // The point is taken now but the distance dates from the blast, so a target that has moved
    // changes the direction of the push, not its strength.
    const Vec3 point = target.collider->ClosestPoint(explosion.epicenter);
    const float reach = target.distance / explosion.explosionRadius;
    // The curve gives the share that is lost: 50 damage at a value of 0.4 leaves 30. The push
    // falls off in a straight line instead, so a force of 100 is 75 at a quarter of the radius.
    const int damage = RoundToInt(explosion.epicenterDamage * (1 - Clamp01(explosion.damageFalloff.Evaluate(reach))));
    const float push = explosion.epicenterForce * (1 - Clamp01(reach));
    const Vec3 force = Normalized(point - explosion.epicenter) * push;

    const HitResult result = ApplyHit(*target.collider, explosion, point, force, damage);
    explosion.bodyAlreadyHit = result.bodyHit;
    if (!result.forceTarget) return;
    result.forceTarget->AddForceAtPosition(force, point);
    const float boost = result.isChunk ? explosion.chunkUpwardBoost : explosion.otherUpwardBoost;
    // A second, upward impulse on top of the push: a push of 75 with a boost of 0.2 adds 15.
    if (boost > 0) result.forceTarget->AddForceAtPosition(Axis::Up * (push * boost), point, ForceMode::Impulse);
}

}  // namespace

bool IsValidExplosionPoint(Vec3 point, Vec3 shotPosition, Vec3 forward) {
    // Refuses points too near the shot's origin and those behind it.
    return glm::distance(point, shotPosition) >= MinExplosionDistance && glm::dot(point - shotPosition, forward) >= 0;
}

// Takes its copy by value, as the routine runs on after the caller has returned.
Routine ExplodeRoutine(Explosion explosion) {
    std::vector<OverlapHit> gathered = Gather(explosion);
    Log::Info(Format("Explosion {0} targets", gathered.size()));
    // Rounds down, so a blast may take a frame more than set: 100 targets over 8 frames make
    // batches of 12, and so 9 of them. Both lower limits of 1 keep the divisions here and in the
    // loop from being by zero.
    const int hitsPerFrame = std::max(1, int(gathered.size()) / std::max(1, explosion.distributePerFrames));
    const std::vector<Target> targets = InStrikingOrder(std::move(gathered));
    for (size_t i = 0; i < targets.size(); ++i) {
        if (i > 0 && i % hitsPerFrame == 0) co_await NextFrame{};
        Strike(targets[i], explosion);
    }
}

HitResult ApplyHit(Collider& collider, const Explosion& explosion, Vec3 hitPoint, Vec3 force, int damage) {
    // Starts from the earlier strikes' state, as `Strike` writes the result back over it.
    HitResult result{.bodyHit = explosion.bodyAlreadyHit};
    // A body that is found ends the choice even when it is sheltered. Once one has been hit, the
    // search is skipped and its other colliders can only count as chunks or hitables.
    if (auto* body = result.bodyHit ? nullptr : collider.Object().GetComponentInParent<Body>()) {
        result.bodyHit = IsInTheOpen(hitPoint, explosion);
        if (result.bodyHit) body->Hit(Body::TryGetBoyBodyPartHandler(*Ref(collider.AttachedRigidbody())), damage, explosion.source);
    } else if (auto* chunk = collider.GetComponent<ChunkNode>()) {
        chunk->Break(force, hitPoint);
        result.forceTarget = collider.AttachedRigidbody();
        result.isChunk = true;
    } else if (auto* hitable = collider.GetComponent<IHitable>()) {
        hitable->Hit(hitPoint, force);
        // Armour takes the hit but is given no body to push.
        if (!collider.GetComponent<Armor>()) result.forceTarget = collider.AttachedRigidbody();
    }
    return result;
}

bool IsBlocked(Vec3 epicenter, Vec3 target, LayerMask hitMask) {
    // Without a distance there is no direction to cast in.
    if (epicenter == target) return false;
    std::array<RaycastHit, MaxShieldRayHits> hits;
    const int count = Physics::Raycast({epicenter, target - epicenter}, glm::distance(epicenter, target), hitMask, hits);
    // Looks at every hit along the way, not just the nearest, and only at the `count` entries that
    // the cast filled.
    return std::any_of(hits.begin(), hits.begin() + count, Shelters);
}

}  // namespace Kestrane::ExplosionUtility
