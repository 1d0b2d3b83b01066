/*
 * Passes one registry through the render, physics, audio, animation and UI registration functions
 * in that fixed order, one call per module.
 */
#include "Engine/Modules.h"

#include "Engine/animation/AnimationModule.h"
#include "Engine/audio/AudioModule.h"
#include "Engine/physics/PhysicsModule.h"
#include "Engine/render/RenderModule.h"
#include "Engine/ui/UIModule.h"

namespace Kestrane {

void RegisterEngine(Registry& registry) {
    RegisterRender(registry);
    RegisterPhysics(registry);
    RegisterAudio(registry);
    RegisterAnimation(registry);
    RegisterUI(registry);
}

}  // namespace Kestrane
