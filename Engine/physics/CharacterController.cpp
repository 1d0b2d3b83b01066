/*
 * Moves a sphere by repeated casts: it goes up to the first surface that opposes the motion, drops
 * the part of the motion that points into it, and casts again with the rest. What is left after
 * the last slide is lost.
 */
#include "Engine/physics/CharacterController.h"

#include <array>

#include "Engine/physics/Collider.h"

namespace Kestrane {
namespace {

constexpr int MaxSlides = 3;
constexpr float Gap = 0.005f;         ///< Metres kept from every surface.
constexpr float FloorNormalY = 0.7f;  ///< Slopes up to 45 degrees are floors.

}  // namespace

void CharacterController::Move(Vec3 motion) {
    Vec3 centre = Object().Position() + Axis::Up * _radius;
    // A zero motion skips the loop, so the controller then counts as not grounded.
    _isGrounded = false;
    for (int slide = 0; slide < MaxSlides && motion != Vec3(0); ++slide) {
        const Ray path{centre, Normalized(motion)};
        std::array<RaycastHit, 8> buffer;
        const auto hits = std::span(buffer).first(
            Physics::SphereCast(path, _radius, glm::length(motion), LayerMask::Everything(), buffer, Triggers::Ignore));
        const auto hit = std::ranges::find_if(
            hits, [&](const RaycastHit& h) { return !h.collider->Object().IsWithin(Object()) && glm::dot(h.normal, motion) < 0; });
        if (hit == hits.end()) {
            centre += motion;
            break;
        }
        centre = path.At(hit->distance) + hit->normal * Gap;
        motion -= path.direction * hit->distance;
        // A remainder of (3, -1, 0) on level ground becomes (3, 0, 0).
        motion -= hit->normal * glm::dot(motion, hit->normal);
        _isGrounded |= hit->normal.y > FloorNormalY;
    }
    Object().SetPosition(centre - Axis::Up * _radius);
}

}  // namespace Kestrane
