#include "Scripts/match/bots/hiding/CoverWalk.h"

namespace Kestrane {
namespace {

constexpr float DuckDistance = 2;        ///< Metres from the spot at which the body takes the spot's height.
constexpr float MaxOvershoot = 0.3f;     ///< Metres past the spot that still count as being there.
constexpr float StandingSlack = 0.03f;   ///< Metres that a body at rest may sway without setting off again.
constexpr float FullStickSpeed = 2;      ///< Metres a second, upright, before the preset's multiplier.
constexpr float SmallestStick = 0.13f;   ///< Just outside the body's dead zone.
constexpr float PacingDistance = 0.4f;   ///< Metres within which the body matches a moving spot's speed.
constexpr float PacingSpeed = 0.2f;      ///< Metres a second below which a spot counts as still.
constexpr float CatchUpRate = 4;         ///< Metres a second for each metre of lag.
constexpr float VelocitySmoothing = 15;  ///< Per second; rails move in physics steps, not frames.

}  // namespace

/// A stride is longer than the tolerance, so crossing the spot counts as arriving.
bool CoverWalk::HasArrived(float gap) {
    const bool crossed = gap * _comingFrom < 0;
    if (crossed) _overshoot = std::min(std::abs(gap), MaxOvershoot);
    const bool arrived = std::abs(gap) <= _tolerance + _overshoot;
    _overshoot = arrived ? std::max(_overshoot, StandingSlack) : 0;
    _comingFrom = arrived ? 0 : Sign(gap);
    return arrived;
}

bool CoverWalk::Approach(const CoverData& spot) {
    const float gap = _body.Object().Position().x - spot.position.x;
    if (!HasArrived(gap)) {
        _body.Move({Sign(gap), std::abs(gap) > DuckDistance ? 1 : spot.height}, false);
        return false;
    }
    _body.Move({float(spot.direction), spot.height}, false);
    _body.MoveRelease(0);
    return _body.CurrentDirectionInt() == spot.direction && Approximately(_body.CurrentHeight(), spot.height);
}

bool CoverWalk::Follow(const CoverData& spot, float speedMultiplier) {
    const float x = spot.position.x, moved = x - std::exchange(_lastSpotX, x).value_or(x);
    if (Time::Delta() > 0) _spotVelocity = Lerp(_spotVelocity, moved / Time::Delta(), VelocitySmoothing * Time::Delta());
    const float gap = _body.Object().Position().x - x;
    if (std::abs(_spotVelocity) < PacingSpeed || std::abs(gap) > PacingDistance) return Approach(spot);

    const float heading = Sign(_spotVelocity), speed = (_spotVelocity - gap * CatchUpRate) * heading;
    _body.Move({-heading * Clamp(speed / (FullStickSpeed * speedMultiplier), SmallestStick, 1), spot.height}, false);
    _comingFrom = 0;
    return true;
}

}  // namespace Kestrane
