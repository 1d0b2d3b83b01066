/*
 * On injection, hands its branch and the step it waits for to the canvas renderer, which does the
 * preparing.
 */
#include "Engine/ui/Preload.h"

#include "Engine/ui/draw/CanvasRenderer.h"

namespace Kestrane {

void Preload::Inject(Container&) { CanvasRenderer::Prepare(Object(), _after); }

void Preload::Reach(std::string_view step) { CanvasRenderer::AllowPreparing(step); }

void Preload::Changed(const SceneObject& object) { CanvasRenderer::PrepareAgain(object); }

}  // namespace Kestrane
