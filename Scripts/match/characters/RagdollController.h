#pragma once

#include "Engine/physics/Rigidbody.h"
#include "Scripts/foundation/helpers/TransformData.h"

namespace Kestrane {

class Animator;

/// Hands a character's rigid bodies from its animator to the simulation, and back.
class RagdollController {
public:
    /// Takes the rigid bodies at and below `root`, and makes them kinematic.
    explicit RagdollController(SceneObject& root);

    bool Active() const { return _active; }
    /// The ragdoll starts at rest in the pose that the animation showed, and the bones return to that pose when it ends.
    void SetActive(bool active);
    /// On every rigid body. A force too small to notice is ignored.
    void AddForce(Vec3 force, ForceMode mode);

private:
    std::vector<Ref<Rigidbody>> _rigidbodies;
    std::vector<TransformData> _poseBeforeFall;
    Ref<Animator> _animator;
    bool _active = false;
};

}  // namespace Kestrane
