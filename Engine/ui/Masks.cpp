/*
 * Narrows the inherited clip to the mask's padded box on screen.
 */
#include "Engine/ui/Masks.h"

#include "Engine/ui/Painter.h"

namespace Kestrane {

void RectMask::Decorate(PaintState& state) {
    const Rect box = state.ScreenBox(_padding.Grow(Rectangle().LaidOutRect()));
    const Vec2 min = glm::max(box.Min(), state.draw.clip.Min());
    // Boxes that do not meet leave an empty clip, never a negative one.
    state.draw.clip = Rect::FromMinMax(min, glm::max(min, glm::min(box.Max(), state.draw.clip.Max())));
}

}  // namespace Kestrane
