/*
 * Scales the incoming paint alpha: 0.5 under a 0.5 group becomes 0.25.
 */
#include "Engine/ui/CanvasGroup.h"

#include "Engine/ui/Painter.h"

namespace Kestrane {

void CanvasGroup::Decorate(PaintState& state) { state.alpha *= Clamp01(_alpha); }

}  // namespace Kestrane
