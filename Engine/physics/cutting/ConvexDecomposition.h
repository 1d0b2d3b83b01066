#pragma once

#include <vector>

#include "Engine/physics/cutting/CutMesh.h"

namespace Kestrane {

/// Approximates a concave mesh by convex pieces, each given by the corners of its hull. Slow: for authoring, not for play.
/// `resolution` is the number of cells the mesh's volume is thought of as; hollows no deeper than a cell or two are filled in.
std::vector<std::vector<Vec3>> DecomposeIntoConvexHulls(const CutMesh& mesh, unsigned resolution);

}  // namespace Kestrane
