#pragma once

#include "Scripts/match/bots/hiding/CoverData.h"
#include "Scripts/match/characters/Body.h"

namespace Kestrane {

/// Works a body's stick, a frame at a time, to bring it to a spot and hold it there in the spot's pose.
class CoverWalk {
public:
    /// `tolerance` is in metres.
    CoverWalk(Body& body, float tolerance) : _body(body), _tolerance(tolerance) {}

    /// Whether the body is in place.
    bool Approach(const CoverData& spot);
    /// The same for a spot that moves: once there, the body keeps pace with it. `speedMultiplier` is the body's.
    bool Follow(const CoverData& spot, float speedMultiplier);

private:
    bool HasArrived(float gap);

    Body& _body;
    float _tolerance;
    float _comingFrom = 0;  ///< The side of the spot that the body is walking in from; 0 at rest.
    float _overshoot = 0;   ///< Metres added to the tolerance while the body stands.
    std::optional<float> _lastSpotX;
    float _spotVelocity = 0;  ///< Metres a second.
};

}  // namespace Kestrane
