/*
 * Places the hiding bot's twin and, on a rail, ties it to the slider. Both free placements detach
 * it first, since a constrained body would not stay where it is put.
 */
#include "Scripts/match/bots/hiding/FakeBody.h"

#include "Engine/physics/PositionConstraint.h"
#include "Scripts/match/rails/MovingRail.h"

namespace Kestrane {

FakeBody::FakeBody(Body& body) : _body(&body) {}

CoverData FakeBody::Spot() const { return {_body->Object().Position(), _body->CurrentHeight(), _body->CurrentDirectionInt()}; }

void FakeBody::MoveTo(Vec3 position) {
    Attach(nullptr);
    position.x = Clamp(position.x, _body->MoveBounds().x, _body->MoveBounds().y);
    _body->Object().SetPosition(position);
}

void FakeBody::Take(const CoverData& spot) {
    _body->SetPose(spot.direction, spot.height);
    MoveTo(spot.position);
}

void FakeBody::Attach(MovingRail* rail) {
    // Unsubscribing before `_rail` changes keeps the old rail from turning a body that has left
    // it.
    if (_rail) _rail->DirectionChanged.Unsubscribe(this);
    _rail = rail;
    auto& constraint = _body->Object().GetOrAddComponent<PositionConstraint>();
    if (!rail) return constraint.Detach();
    constraint.Attach(rail->Slider());
    rail->DirectionChanged.Subscribe(this, &FakeBody::FaceAlongRail);
    FaceAlongRail(rail->CurrentDirection());
}

void FakeBody::FaceAlongRail(int railDirection) {
    // Direction 1 on a rail whose right axis has a positive x gives pose -1.
    _body->SetPose(-railDirection * int(Sign(_rail->Object().Right().x)), _body->CurrentHeight());
}

}  // namespace Kestrane
