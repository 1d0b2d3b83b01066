#include "Engine/Modules.h"

#include "Engine/audio/AudioModule.h"
#include "Engine/physics/PhysicsModule.h"
#include "Engine/animation/AnimationModule.h"
#include "Engine/render/RenderModule.h"

namespace Kestrane {

void RegisterEngine(Registry& registry) {
    RegisterRender(registry);
    RegisterPhysics(registry);
    RegisterAudio(registry);
    RegisterAnimation(registry);
}

}  // namespace Kestrane
