#pragma once

#include "Engine/core/AppOwned.h"
#include "Engine/core/Math.h"

namespace Kestrane {

/// Lens effects over the screen's picture of the world, under the interface. The pass that smooths the world's edges draws them, at
/// no cost of their own but the two extra samples of chromatic aberration.
struct PostEffects {
    float lensDistortion = 0;       ///< -1..1; a positive value bulges the middle, as a scope does. The centre never moves.
    float chromaticAberration = 0;  ///< 0..1.
    float vignette = 0;             ///< 0..1.
    Color vignetteColor = Color::Black;

    static PostEffects& Current() { return AppOwned<PostEffects>(); }
};

}  // namespace Kestrane
