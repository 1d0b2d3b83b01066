#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

/// Hands the frame's touches and wheel turns to the handlers of Pointer.h.
namespace PointerRouter {

/// The frontmost object with an enabled handler that a touch at that screen position reaches, or null.
SceneObject* HitTest(Vec2 screen);
/// Whether the object has an enabled pointer or drag handler.
bool TakesTouches(const SceneObject& object);
/// Raised for every finger that comes down, before any handler, with the object that it reached or null.
Event<SceneObject*>& OnAnyPress();

/// Once a frame.
void Dispatch();

}  // namespace PointerRouter

}  // namespace Kestrane
