/*
 * Draws a beam that chases a target point and puts a dot where it first meets something in the
 * mask. SetTargetPosition sets the goal, and Update moves the far end towards it and redraws only
 * while smoothing is on.
 */
#include "Scripts/match/weapons/LaserSight.h"

#include "Engine/physics/Physics.h"

namespace Kestrane {
namespace {

constexpr float Overshoot = 30;     ///< Metres beyond the target.
constexpr float DotRadius = 0.05f;  ///< Metres.
constexpr Vec3 OutOfSight{0, -100, 0};

}  // namespace

void LaserSight::Describe(Fields& fields) {
    fields("_width", _width)("_mask", _mask)("_origin", _origin)("_laser", _laser)("_laserDot", _laserDot)("_speed", _speed);
}

void LaserSight::SetTargetPosition(Vec3 position, bool smooth) {
    // From the origin, a point 20 metres away puts the target at 50.
    _target = position + Normalized(position - Origin()) * Overshoot;
    _smooth = smooth;
    if (!smooth) _smoothPosition = _target;
}

void LaserSight::Update() {
    if (!_smooth) return;
    _smoothPosition = MoveTowards(_smoothPosition, _target, _speed * Time::Delta());
    const float length = glm::distance(Origin(), _smoothPosition);
    _laser->SetPositionAndRotation((Origin() + _smoothPosition) * 0.5f, LookRotation(Direction()));
    _laser->SetLocalScale({_width, _width, length});
    PlaceDot(length);
}

void LaserSight::PlaceDot(float length) {
    const Ray beam{Origin(), Direction()};
    const auto hit = Physics::SphereCast(beam, DotRadius, length, _mask, Triggers::Ignore);
    // The dot stays on the beam's axis, one radius past the hit distance. With no hit it is parked
    // far below.
    _laserDot->SetPosition(hit ? beam.At(glm::distance(beam.origin, hit->point) + DotRadius) : OutOfSight);
}

}  // namespace Kestrane
