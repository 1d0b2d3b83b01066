/*
 * Shapes progress by writing each curve family once, as its ease-in, and deriving the other two
 * variants from it. Evaluate settles progress at or beyond either end itself, because not every
 * curve meets the ends: Expo begins at 2^-10, about 0.001. It then splits the enumerator into
 * family and variant and mirrors EaseIn as needed.
 */
#include "Engine/core/Ease.h"

#include <cmath>
#include <numbers>

namespace Kestrane {
namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;

/// In the order of `Ease`, which lists In, Out and InOut for each family.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// Four parabolas that meet at height 1, since Stiffness is 2.75 squared: at t = 1/2.75 the first
// gives 1 and the second 0.5 * 0.5 + 0.75 = 1.
float BounceOut(float t) {
    constexpr float Stiffness = 7.5625f;
    const auto arc = [t](float centre, float lowest) { return Stiffness * (t - centre) * (t - centre) + lowest; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * HalfTurn / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * HalfTurn / 3);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // OutQuad has index 4: 4 / 3 = 1 is Quad and 4 % 3 = 1 is Out, so both enumerations must keep
    // their order.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, t, overshoot);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, overshoot);

    // Each half covers half the distance, so it needs a stronger pull to overshoot as far.
    const float halfOvershoot = overshoot * 1.525f;
    // InOutQuad at 0.75 takes the second half: EaseIn(0.5) = 0.25, giving 1 - 0.125 = 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t, halfOvershoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, halfOvershoot) / 2;
}

}  // namespace Kestrane
