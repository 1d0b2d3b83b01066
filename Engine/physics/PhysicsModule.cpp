/*
 * Makes the physics components known to the registry and ties the world to two phases: `FixedStep`
 * in the physics step, and `Interpolate` before each update, which places interpolated objects
 * between their last two steps.
 */
#include "Engine/physics/PhysicsModule.h"

#include "Engine/physics/CharacterController.h"
#include "Engine/physics/Joint.h"
#include "Engine/physics/PhysicsWorld.h"
#include "Engine/physics/PositionConstraint.h"
#include "Engine/scene/Registry.h"

namespace Kestrane {

void RegisterPhysics(Registry& registry) {
    registry.Components<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>()
        .Components<FixedJoint, CharacterJoint, PositionConstraint, CharacterController>()
        .On(Phase::PhysicsStep, [] { PhysicsWorld::Get().FixedStep(); })
        .On(Phase::BeforeUpdate, [] { PhysicsWorld::Get().Interpolate(Time::FixedFraction()); });
}

}  // namespace Kestrane
