#pragma once

#include "Engine/core/Math.h"

namespace Kestrane {

/// Where a body stands, and in what pose.
struct CoverData {
    Vec3 position{0};
    float height = 1;   ///< 0.25 prone to 1 standing.
    int direction = 0;  ///< 1 faces -x, -1 faces +x, 0 faces along the duel.
};

}  // namespace Kestrane
