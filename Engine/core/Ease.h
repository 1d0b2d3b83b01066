#pragma once

#include "Engine/core/Enum.h"

namespace Kestrane {

// clang-format off
KESTRANE_ENUM(Ease, Linear,
              InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
              InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
              InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);
// clang-format on

inline constexpr float DefaultOvershoot = 1.70158f;  ///< Takes a back ease 10 % past its end.

/// Shapes progress `t`: exactly 0 up to 0, and exactly 1 from 1 on. Only the back eases use `overshoot`.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

}  // namespace Kestrane
