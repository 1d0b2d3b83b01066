/*
 * Adds four component types and the data asset `DisableAnimatorOnEnter` to the registry in a
 * single chained call.
 */
#include "Engine/animation/AnimationModule.h"

#include "Engine/animation/Animator.h"
#include "Engine/animation/CameraBrain.h"
#include "Engine/scene/Registry.h"

namespace Kestrane {

void RegisterAnimation(Registry& registry) {
    registry.Components<Animator, VirtualCamera, CameraBrain, CameraImpulseSource>().DataAssets<DisableAnimatorOnEnter>();
}

}  // namespace Kestrane
