#pragma once

#include "Engine/scene/SceneObject.h"

namespace Kestrane {

struct ConvexMeshUtils {
    static inline unsigned VHACDResolution = 100000;  ///< Cells that a mesh is thought of as; more keeps shallower hollows.

    /// Replaces the object's colliders by a few convex ones that together follow its mesh.
    static void AttachApproximateConvexMeshCollidersTo(SceneObject& object);
};

}  // namespace Kestrane
