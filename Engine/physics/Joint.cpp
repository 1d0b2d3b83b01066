/*
 * Ties two bodies, or a body and the world, through one shared pin kept as a local frame on each
 * side. `TakeRestPose` computes both frames and drops the link, so each change of anchor or
 * partner ends there. `BeforeStep` then builds a new `Link` when one is missing and at least one
 * body can move. After the solver has run, `Project` closes gaps it left, and `IsOverloaded` tells
 * the world which joints to release.
 */
#include "Engine/physics/Joint.h"

#include "Engine/physics/PhysicsWorld.h"
#include "Engine/physics/bullet/Link.h"

namespace Kestrane {

void Joint::Describe(Fields& fields) {
    fields("connectedBody", _connectedBody)("anchor", _anchor)("connectedAnchor", _connectedAnchor);
    fields("breakForce", breakForce)("breakTorque", breakTorque);
    fields("projection", projection)("projectionDistance", projectionDistance)("projectionAngle", projectionAngle);
}

void Joint::OnCreate() {
    _body = GetComponent<Rigidbody>();
    if (!_body) Log::Error(Object().Path() + ": a joint needs a Rigidbody on its object.");
    TakeRestPose();
}

void Joint::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Joint::OnDisable() {
    _link.reset();
    PhysicsWorld::Get().Remove(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    TakeRestPose();
}

void Joint::SetAnchor(Vec3 anchor) {
    _anchor = anchor;
    TakeRestPose();
}

void Joint::SetConnectedAnchor(std::optional<Vec3> anchor) {
    _connectedAnchor = anchor;
    TakeRestPose();
}

void Joint::Release() {
    _link.reset();
    // The flag keeps `BeforeStep` from building the link again before the component goes, and lets
    // a repeated call destroy nothing twice.
    if (!std::exchange(_released, true)) DestroyComponent();
}

void Joint::TakeRestPose() {
    if (!_body) return;
    _link.reset();
    // Remembered apart from `_connectedBody`, so that a reference which reads null later ends the
    // hold instead of turning it into a pin to the world.
    _holdsWorld = !_connectedBody;
    const auto poseOf = [](const SceneObject& object) { return RigidPose{object.Position(), object.Rotation()}; };
    // `RigidPose` carries no scale, so the anchor is scaled here: 0.5 on an object of scale 2 lies
    // 1 metre out.
    _frame = {_anchor * Object().WorldScale(), AngularFreedom().frame};
    // The pin goes out to world space and back into the partner's. Against the world, an unturned
    // object at (0, 5, 0) with anchor (0, 1, 0) gives (0, 6, 0).
    _connectedFrame = (_holdsWorld ? RigidPose{} : poseOf(_connectedBody->Object())).ToLocal(poseOf(Object()).ToWorld(_frame));
    if (_connectedAnchor) _connectedFrame.position = *_connectedAnchor * (_holdsWorld ? Vec3(1) : _connectedBody->Object().WorldScale());
}

void Joint::BeforeStep() {
    Rigidbody *own = _body.Get(), *other = _connectedBody.Get();
    const bool bothThere = own && own->IsActiveAndEnabled() && (_holdsWorld || (other && other->IsActiveAndEnabled()));
    if (_released || !bothThere || !(own->IsDynamic() || (other && other->IsDynamic()))) return _link.reset();
    if (!_link) {
        PhysicsWorld& world = PhysicsWorld::Get();
        const Freedom freedom = AngularFreedom();
        _link = std::make_shared<Link>(world.GetSimulation(), Link::End{own->_actor, _frame},
                                       Link::End{other ? other->_actor : world.MakeActor({}), _connectedFrame}, freedom.low, freedom.high,
                                       freedom.friction);
    }
    _link->BeforeStep();
}

void Joint::Project() {
    if (!projection || !_link) return;
    Actor& own = *_body->_actor;
    Actor* other = _connectedBody ? _connectedBody->_actor.get() : nullptr;
    const RigidPose pin = own.Pose().ToWorld(_frame), held = (other ? other->Pose() : RigidPose{}).ToWorld(_connectedFrame);
    const Freedom freedom = AngularFreedom();
    const bool turns = freedom.low != Vec3(0) || freedom.high != Vec3(0);
    const bool tooFar = glm::distance(pin.position, held.position) > projectionDistance;
    if (!tooFar && (turns || Angle(pin.rotation, held.rotation) <= projectionAngle)) return;

    // The moving end's frame is laid onto the other's, in place or also in turn.
    const auto onto = [turns](Actor& moving, const RigidPose& frame, const RigidPose& target) {
        // Solved so that `frame` lands exactly on `target`; a joint that turns keeps the body's
        // own rotation and is only shifted.
        const Quat rotation = turns ? moving.Pose().rotation : target.rotation * glm::conjugate(frame.rotation);
        moving.Teleport({target.position - rotation * frame.position, rotation});
    };
    if (own.IsDynamic()) return onto(own, _frame, held);
    if (other && other->IsDynamic()) onto(*other, _connectedFrame, pin);
}

bool Joint::IsOverloaded() const { return _link && (_link->Force() > breakForce || _link->Torque() > breakTorque); }

void CharacterJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("axis", _axis)("swingAxis", _swingAxis)("lowTwistLimit", _lowTwistLimit)("highTwistLimit", _highTwistLimit);
    fields("swing1Limit", _swing1Limit)("swing2Limit", _swing2Limit)("friction", _friction);
}

Joint::Freedom CharacterJoint::AngularFreedom() const {
    constexpr float MaxSwing1 = 80;  // at a right angle the other two axes coincide
    const float swing1 = std::min(_swing1Limit, MaxSwing1);
    // With the default axes this is (0, 0, 1), and the second cross product returns (0, 1, 0).
    // That second product also squares up a `_swingAxis` that leans towards `_axis`.
    const Vec3 third = glm::cross(_axis, _swingAxis);
    return {LookRotation(third, glm::cross(third, _axis)),
            {_lowTwistLimit, -swing1, -_swing2Limit},
            {_highTwistLimit, swing1, _swing2Limit},
            _friction};
}

}  // namespace Kestrane
