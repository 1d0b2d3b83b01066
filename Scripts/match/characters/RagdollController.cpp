/*
 * Switches a character's bones between animation, where they are kinematic, and physics, where the
 * animator is off and forces move them.
 */
#include "Scripts/match/characters/RagdollController.h"

#include "Engine/animation/Animator.h"

namespace Kestrane {

RagdollController::RagdollController(SceneObject& root) : _animator(root.GetComponent<Animator>()) {
    for (Rigidbody* rigidbody : root.GetComponentsInChildren<Rigidbody>()) {
        rigidbody->isKinematic = true;
        _rigidbodies.emplace_back(rigidbody);
    }
}

void RagdollController::SetActive(bool active) {
    // Without this, a second activation would replace the saved pose with one from the middle of
    // the fall.
    if (std::exchange(_active, active) == active) return;
    _animator->SetEnabled(!active);
    // Does something only on getting up: the exchange empties the list, so it holds nothing when a
    // fall begins.
    for (const TransformData& pose : std::exchange(_poseBeforeFall, {})) pose.Revert();
    for (const Ref<Rigidbody>& rigidbody : _rigidbodies) {
        rigidbody->isKinematic = !active;
        rigidbody->interpolate = active;
        if (!active) continue;
        _poseBeforeFall.emplace_back(rigidbody->Object(), true);
        rigidbody->SetVelocity(Vec3(0));
        rigidbody->SetAngularVelocity(Vec3(0));
    }
}

void RagdollController::AddForce(Vec3 force, ForceMode mode) {
    if (glm::length(force) < 0.1f) return;
    for (const Ref<Rigidbody>& rigidbody : _rigidbodies) rigidbody->AddForce(force, mode);
}

}  // namespace Kestrane
