#pragma once

#include <vector>

#include "Engine/core/Math.h"

namespace Kestrane {

/// A closed loop of indices into a list of points.
using Outline = std::vector<int>;

/// Covers the area inside counter-clockwise outlines, less the clockwise ones within them, with convex counter-clockwise polygons.
/// Every outline edge is an edge of exactly one polygon, even along straight runs, so a surface closed this way stays watertight.
std::vector<Outline> FillOutlines(const std::vector<glm::dvec2>& points, std::vector<Outline> outlines);

}  // namespace Kestrane
