#pragma once

#include "Engine/core/Event.h"
#include "Engine/render/gl/Bitmap.h"

namespace Kestrane {

class Camera;
struct Viewpoint;

/// Draws the frame: picture cameras, screen cameras unless the overlays hide them, the lens effects, then the overlays.
namespace FrameRenderer {

inline constexpr int Samples = 4;  ///< For each pixel, against jagged edges.

/// Draws the scene as it stands to the screen.
void Draw();
/// The same, and reads the screen back.
Bitmap Capture();

/// Raised after each camera has drawn the lit world, with its target bound and its depth still there: world-space canvases.
Event<const Camera&, const Viewpoint&>& OnWorldDrawn();
/// Raised after the picture cameras and before the screen cameras draw, to make the overlays ready. A handler sets the flag when they
/// will hide the whole screen, and the screen cameras are then left out.
Event<bool&>& OnPrepareOverlay();
/// Raised last, with the screen bound and its stencil clear: the interface.
Event<>& OnOverlay();

}  // namespace FrameRenderer

}  // namespace Kestrane
