/*
 * Plans one trip as a curve from 0 to 1 and searches it for the time of a given position.
 */
#include "Scripts/match/rails/RailMotion.h"

namespace Kestrane {

RailMotion::RailMotion(float travel, float speed, float rampTime, float turnWait) {
    float pace = speed / travel;  // fraction per second
    float ramp = std::max(0.0f, rampTime);
    float rampFraction = 0;
    if (ramp > 0) {
        const float acceleration = pace / ramp;
        if (pace * ramp > 1) {  // the ramps meet in the middle, short of full speed
            ramp = std::sqrt(ramp / pace);
            // At pace 1 and ramp 4 the ramps shrink to 2 seconds and the peak to 0.5; each covers
            // half the way, and no cruise is left.
            pace = acceleration * ramp;
        }
        rampFraction = acceleration * ramp * ramp / 2;
    }
    const float cruise = std::max(0.0f, (1 - 2 * rampFraction) / pace);
    _halfTime = 2 * ramp + cruise + std::max(0.0f, turnWait);

    std::vector<Curve::Key> keys{{0, 0}};
    for (const Curve::Key& key : {Curve::Key{ramp, rampFraction, pace, pace}, Curve::Key{ramp + cruise, 1 - rampFraction, pace, pace},
                                  Curve::Key{2 * ramp + cruise, 1}, Curve::Key{_halfTime, 1}}) {
        // Without a ramp or a rest, keys coincide. Merging them keeps the later outgoing slope, so
        // the curve leaves the first key at full pace.
        if (Approximately(key.time, keys.back().time))
            keys.back().slopeOut = key.slopeOut;
        else
            keys.push_back(key);
    }
    _curve = Curve(std::move(keys));
}

float RailMotion::TimeAtPosition(float position) const {
    constexpr int Bisections = 24;
    float low = 0, high = _halfTime;
    for (int i = 0; i < Bisections; ++i) {
        const float middle = (low + high) / 2;
        (PositionAt(middle) < position ? low : high) = middle;
    }
    return high;
}

}  // namespace Kestrane
