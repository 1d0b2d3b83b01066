/*
 * Works out the four coefficients that carry a spring's offset and velocity over one time step,
 * from the exact solution for its kind of damping.
 */
#include "Scripts/foundation/motion/Spring.h"

namespace Kestrane {

Spring::DampedSpringMotionParams Spring::CalcDampedSpringMotionParams(float deltaTime, float angularFrequency, float dampingRatio) {
    const float omega = std::max(angularFrequency, 0.0f), zeta = std::max(dampingRatio, 0.0f);
    // Without a frequency there is no pull: the default coefficients leave position and velocity
    // as they are.
    if (omega < 0.0001f) return {};

    // The margin around 1 keeps `spread` and `alpha`, which are divided by, away from zero.
    if (zeta > 1.0001f) {  // Over-damped: the sum of two decays.
        const float spread = omega * std::sqrt(zeta * zeta - 1);
        const float z1 = -omega * zeta - spread, z2 = -omega * zeta + spread;
        const float e2 = std::exp(z2 * deltaTime);
        const float p = std::exp(z1 * deltaTime) / (2 * spread), q = e2 / (2 * spread);
        return {e2 + z2 * p - z2 * q, q - p, z2 * (e2 + z1 * p - z2 * q), z2 * q - z1 * p};
    }
    if (zeta < 0.9999f) {  // Under-damped: a decaying swing.
        // Damping slows the swing: frequency 15 with ratio 0.35 gives about 14.05 radians a
        // second.
        const float alpha = omega * std::sqrt(1 - zeta * zeta);
        const float decay = std::exp(-omega * zeta * deltaTime);
        const float sine = decay * std::sin(alpha * deltaTime), cosine = decay * std::cos(alpha * deltaTime);
        const float k = omega * zeta * sine / alpha;
        return {cosine + k, sine / alpha, -sine * alpha - omega * zeta * k, cosine - k};
    }
    const float decay = std::exp(-omega * deltaTime);
    const float t = omega * decay * deltaTime;
    return {decay + t, decay * deltaTime, -omega * t, decay - t};
}

}  // namespace Kestrane
