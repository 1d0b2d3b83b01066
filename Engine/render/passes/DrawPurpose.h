#pragma once

namespace Kestrane {

/// What a pass draws for.
enum class DrawPurpose {
    Picture,  ///< Everything, with its own materials.
    Shadow,   ///< The shapes of opaque surfaces that cast shadows.
    Vision,   ///< The shapes of opaque surfaces.
};

}  // namespace Kestrane
