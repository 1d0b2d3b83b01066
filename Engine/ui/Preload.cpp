#include "Engine/ui/Preload.h"

#include "Engine/ui/draw/CanvasRenderer.h"

namespace Kestrane {

void Preload::Inject(Container&) { CanvasRenderer::Prepare(Object()); }

}  // namespace Kestrane
