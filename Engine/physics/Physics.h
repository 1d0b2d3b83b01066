#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Layers.h"

namespace Kestrane {

class Collider;
class Rigidbody;

/// The pointers stay good until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  ///< The collider's, when it has one.
    Vec3 point{0};                   ///< On the collider.
    Vec3 normal{0};
    float distance = 0;  ///< Metres travelled; 0 when the sweep began in touch.
};

enum class Triggers { Include, Ignore };

struct OverlapHit {
    Collider* collider = nullptr;
    float distance = 0;  ///< Metres from the centre to the collider's closest point; 0 inside it.
};

/// Questions to the physical world. They see every enabled collider where its object is at this moment, with no step needed first.
/// Results come nearest first, and a buffer that is too short gets the nearest; those forms return how many they wrote.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};  ///< Metres per second squared.

int SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask, std::span<RaycastHit> hits,
               Triggers triggers = Triggers::Include);
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                     Triggers triggers = Triggers::Include);
int Raycast(const Ray& ray, float maxDistance, LayerMask mask, std::span<RaycastHit> hits, Triggers triggers = Triggers::Include);
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers = Triggers::Include);

int OverlapSphere(Vec3 centre, float radius, LayerMask mask, std::span<Collider*> colliders, Triggers triggers = Triggers::Include);
std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask, Triggers triggers = Triggers::Include);
/// The same colliders, each with how far it is.
std::vector<OverlapHit> OverlapSphereWithDistances(Vec3 centre, float radius, LayerMask mask, Triggers triggers = Triggers::Include);
/// The colliders whose world bounds meet the box, in no particular order.
std::vector<Collider*> OverlapBounds(const Bounds& box, LayerMask mask);

/// While this is off, the world moves only when `Simulate` is called.
void SetAutoSimulation(bool on);
bool IsAutoSimulating();
void Simulate(float seconds);

}  // namespace Physics
}  // namespace Kestrane
