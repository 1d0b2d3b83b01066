#pragma once

#include <string>
#include <string_view>

#include "Engine/ui/Painter.h"

namespace Kestrane {

class Canvas;
class SceneObject;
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
/// Has what the branch draws made before the frame that first shows it: its pictures, on the worker, at the sizes at which it would
/// show them as it stands, its inactive and faded parts included, and its glyphs. That is done in frames whose painting finds the
/// screen hidden (a page over a level being loaded), one step a frame: the interface's shaders first, then a branch a frame, and a
/// branch again once objects have come or gone in it or the atlas has started afresh. A branch that goes is forgotten. With `after`,
/// the branch waits until that step of the game is allowed (`AllowPreparing`).
void Prepare(SceneObject& branch, std::string after = {});
/// Has the prepared branches that hold `object` prepared again, as a picture in it has changed: a screen filled in before it is shown.
void PrepareAgain(const SceneObject& object);
/// Lets the branches that wait for `step` be prepared from the next frame that hides the screen. A step stays allowed.
void AllowPreparing(std::string_view step);

/// The state in which a canvas's own object is entered: it inherits its ancestors' fades and effects, but not their masks.
PaintState StateAbove(Canvas& canvas);
/// Takes `state` from the parent of `rectangle` to the rectangle itself. False when nothing at or below it can be seen.
bool Enter(RectTransform& rectangle, PaintState& state);
/// The rectangle of a child that is drawn and touched with its parent; null for an inactive one or a sorting override.
RectTransform* BranchAt(const RectTransform& parent, int index);

}  // namespace CanvasRenderer

}  // namespace Kestrane
