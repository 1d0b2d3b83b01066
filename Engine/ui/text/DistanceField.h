#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Kestrane {

/// The signed distance in texels from every texel of an anti-aliased `coverage` picture to the shape's edge, positive inside.
std::vector<float> SignedDistanceField(std::span<const uint8_t> coverage, int width, int height);

}  // namespace Kestrane
