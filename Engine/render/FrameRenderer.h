#pragma once

#include "Engine/core/Event.h"
#include "Engine/render/gl/Bitmap.h"

namespace Kestrane {

class Camera;
struct Viewpoint;

/// Draws the frame: picture cameras, screen cameras unless the overlays hide them, the edge smoothing and lens effects, then the
/// overlays.
namespace FrameRenderer {

/// For each pixel of a picture camera, against jagged edges. The screen's world is drawn with one, and its edges are smoothed on
/// the way to the screen: on a software driver, several samples a pixel take as long as all the rest of the frame.
inline constexpr int PictureSamples = 4;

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
