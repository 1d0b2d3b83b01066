/*
 * Connects rendering to the engine: it registers the component types and the model importer, and
 * ties its work to phases of the frame.
 */
#include "Engine/render/RenderModule.h"

#include "Engine/platform/Screen.h"
#include "Engine/platform/Window.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Environment.h"
#include "Engine/render/FrameRenderer.h"
#include "Engine/render/LineRenderer.h"
#include "Engine/render/Model.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/Readback.h"
#include "Engine/render/SkinnedMeshRenderer.h"
#include "Engine/scene/Registry.h"

namespace Kestrane {

void RegisterRender(Registry& registry) {
    registry.Components<Camera, Environment, MeshRenderer, SkinnedMeshRenderer, LineRenderer, ParticleSystem>();
    registry.Import(".glb", Model::ToTemplate);
    registry.On(Phase::Begin, Readback::Deliver);
    // Not tied to the window, so effects run on and finish even while nothing is drawn.
    registry.On(Phase::Effects, [] { ParticleSystem::AdvanceAll(); });
    registry.On(Phase::Draw, [] {
        if (Window::IsOpen() && Screen::IsShown()) FrameRenderer::Draw();
    });
}

}  // namespace Kestrane
