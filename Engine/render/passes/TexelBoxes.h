#pragma once

#include <span>
#include <utility>
#include <vector>

#include "Engine/core/Math.h"

namespace Kestrane {

/// Texels from the first corner up to, not including, the second.
using TexelBox = std::pair<glm::ivec2, glm::ivec2>;

/// Every texel of the boxes, within a map of `size`, as few boxes that do not overlap, made of whole tiles of `tile` texels a side
/// (cut at the map's edge). What copies boxes pays for each of them and for every texel in it, overlaps again and again: a blast's
/// debris scatters dozens of overlapping boxes over the shadow map.
std::vector<TexelBox> UniteOnTiles(std::span<const TexelBox> boxes, glm::ivec2 size, int tile);

}  // namespace Kestrane
