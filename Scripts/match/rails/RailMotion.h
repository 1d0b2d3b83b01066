#pragma once

#include "Engine/core/Curve.h"

namespace Kestrane {

/// One trip along a rail, as the fraction travelled over time: speed up, cruise, slow down, rest.
class RailMotion {
public:
    RailMotion() = default;  ///< No travel.
    /// `travel` in metres and `speed` in metres per second, both above zero; the times in seconds.
    RailMotion(float travel, float speed, float rampTime, float turnWait);

    /// Seconds of one trip, the rest at its end included.
    float HalfTime() const { return _halfTime; }
    float PositionAt(float seconds) const { return _curve.Evaluate(seconds); }
    /// The first moment at which that fraction is reached.
    float TimeAtPosition(float position) const;

private:
    Curve _curve;
    float _halfTime = 0;
};

}  // namespace Kestrane
