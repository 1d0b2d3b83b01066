#pragma once

#include "Engine/ui/Painter.h"

namespace Kestrane {

class Canvas;
class RectTransform;

/// Turns the canvases into triangles and draws them.
namespace CanvasRenderer {

/// Turns every canvas into triangles, to be drawn by `Submit`. True when they hide the whole screen: an opaque graphic fills it.
bool Paint();
/// Draws what was painted last into the bound target, which is as large as the screen.
void Submit();
/// Waits for the pictures that the last frame asked for at new sizes, which it showed at the nearest size it had; false when there
/// were none. A frame painted after it shows each picture as sharp as it will be.
bool FinishRasters();

/// The state in which a canvas's own object is entered: it inherits its ancestors' fades and effects, but not their masks.
PaintState StateAbove(Canvas& canvas);
/// Takes `state` from the parent of `rectangle` to the rectangle itself. False when nothing at or below it can be seen.
bool Enter(RectTransform& rectangle, PaintState& state);
/// The rectangle of a child that is drawn and touched with its parent; null for an inactive one or a sorting override.
RectTransform* BranchAt(const RectTransform& parent, int index);

}  // namespace CanvasRenderer

}  // namespace Kestrane
