/*
 * Answers sweeps and overlaps by testing the world's enabled colliders one by one, filtered by
 * layer and trigger. The raycasts are sphere casts of radius 0, and both kinds of cast gather
 * their hits through `InsertNearest`. The overlap forms build on `OverlapSphereWithDistances`,
 * which sorts once, except for `OverlapBounds`, which leaves the world's order.
 */
#include "Engine/physics/Physics.h"

#include "Engine/physics/PhysicsWorld.h"

namespace Kestrane::Physics {
namespace {

// Walks the world's own list, so `visit` must not enable or disable colliders.
template <class Visit>
void ForEachCollider(LayerMask mask, Triggers triggers, Visit visit) {
    for (Collider* collider : PhysicsWorld::Get().Colliders())
        if (mask.Contains(collider->Object().Layer()) && (triggers == Triggers::Include || !collider->IsTrigger())) visit(*collider);
}

/// Adds to the first `count` items, which are in order of distance; the farthest falls off the end.
int InsertNearest(std::span<RaycastHit> hits, int count, const RaycastHit& hit) {
    // Upper bound puts a hit behind those of equal distance, so the collider listed first keeps
    // its place.
    const auto place = std::ranges::upper_bound(hits.first(count), hit.distance, {}, &RaycastHit::distance);
    // Reached when the buffer is full and the hit is no nearer than the last one, or when the
    // buffer is empty.
    if (place == hits.end()) return count;
    // With distances 1 and 3 in a buffer of two, a hit at 2 leaves the count at 2 and pushes out
    // the 3; in a buffer of three the result is 1, 2, 3.
    count = std::min(count + 1, int(hits.size()));
    std::shift_right(place, hits.begin() + count, 1);
    *place = hit;
    return count;
}

}  // namespace

int SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask, std::span<RaycastHit> hits, Triggers triggers) {
    // Distances come out in metres only along a unit direction, so callers may pass one of another
    // length.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    int count = 0;
    ForEachCollider(mask, triggers, [&](Collider& collider) {
        if (const auto hit = collider.Sweep(unit, radius, maxDistance)) count = InsertNearest(hits, count, *hit);
    });
    return count;
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask, Triggers triggers) {
    RaycastHit hit;
    // A buffer of one makes `InsertNearest` keep just the nearest hit.
    return SphereCast(ray, radius, maxDistance, mask, {&hit, 1}, triggers) > 0 ? std::optional(hit) : std::nullopt;
}

int Raycast(const Ray& ray, float maxDistance, LayerMask mask, std::span<RaycastHit> hits, Triggers triggers) {
    return SphereCast(ray, 0, maxDistance, mask, hits, triggers);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    return SphereCast(ray, 0, maxDistance, mask, triggers);
}

std::vector<OverlapHit> OverlapSphereWithDistances(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
    std::vector<OverlapHit> found;
    ForEachCollider(mask, triggers, [&](Collider& collider) {
        if (const std::optional<float> distance = collider.DistanceIfWithin(centre, radius)) found.push_back({&collider, *distance});
    });
    // Colliders that contain the centre tie at 0 and stay in the world's order.
    std::ranges::stable_sort(found, {}, &OverlapHit::distance);
    return found;
}

std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
    const std::vector<OverlapHit> found = OverlapSphereWithDistances(centre, radius, mask, triggers);
    std::vector<Collider*> colliders;
    colliders.reserve(found.size());
    for (const OverlapHit& hit : found) colliders.push_back(hit.collider);
    return colliders;
}

int OverlapSphere(Vec3 centre, float radius, LayerMask mask, std::span<Collider*> colliders, Triggers triggers) {
    const std::vector<Collider*> found = OverlapSphere(centre, radius, mask, triggers);
    // All matches are found and sorted before the cut, so five found for a buffer of three gives
    // the nearest three and returns 3.
    const size_t count = std::min(found.size(), colliders.size());
    std::copy_n(found.begin(), count, colliders.begin());
    return int(count);
}

std::vector<Collider*> OverlapBounds(const Bounds& box, LayerMask mask) {
    std::vector<Collider*> found;
    ForEachCollider(mask, Triggers::Include, [&](Collider& collider) {
        // Compares boxes only, so a collider can be listed though its actual shape stays clear of
        // `box`.
        if (collider.WorldBounds().Intersects(box)) found.push_back(&collider);
    });
    return found;
}

void SetAutoSimulation(bool on) { PhysicsWorld::Get().autoSimulation = on; }
bool IsAutoSimulating() { return PhysicsWorld::Get().autoSimulation; }
// Steps at once whatever the flag says; while it is on, this comes on top of the fixed steps.
void Simulate(float seconds) { PhysicsWorld::Get().Step(seconds); }

}  // namespace Kestrane::Physics
