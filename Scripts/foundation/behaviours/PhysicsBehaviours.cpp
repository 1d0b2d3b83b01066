/*
 * Gives a body a random impulse on request, and pins a joint to a saved anchor and rotation. The
 * joint part saves its place on creation, then `Fix` moves the object there, reconnects the joint
 * and, if asked, restores the earlier motion.
 */
#include "Scripts/foundation/behaviours/PhysicsBehaviours.h"

#include "Engine/core/Random.h"
#include "Engine/physics/Joint.h"
#include "Engine/physics/Rigidbody.h"

namespace Kestrane {

void AddForceOnCall::Describe(Fields& fields) {
    fields("m_rigidbody", _rigidbody)("m_chance", _chance)("m_forceVector", _forceVector)("m_strength", _strength)("m_spread", _spread);
    fields("m_addAtPosition", _addAtPosition)("m_positionOfForce", _positionOfForce);
}

void AddForceOnCall::AddForce() {
    if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
    // The draw is 0 to 99, so a chance of 0 never kicks and 100 always does.
    if (Random::Range(0, 100) >= _chance) return;
    // At 5 degrees the random offset is at most 0.087 long against an aim of length 1, so the kick
    // leans by about 5 degrees at most.
    const Vec3 direction = Normalized(Normalized(_forceVector) + Random::InsideUnitSphere() * std::tan(_spread * DegToRad));
    // A push through the centre of mass adds no spin.
    const Vec3 point = _addAtPosition ? _positionOfForce : _rigidbody->WorldCenterOfMass();
    _rigidbody->AddForceAtPosition(Object().TransformDirection(direction) * _strength, point, ForceMode::Impulse);
}

void JointFixer::Describe(Fields& fields) {
    fields("_anchorPosition", _anchorPosition)("_rotation", _rotation)("_savePosition", _savePosition);
}

void JointFixer::OnCreate() {
    _rigidbody = GetComponent<Rigidbody>();
    _joint = GetComponent<Joint>();
    if (!_anchorPosition) SaveAnchor();
    if (!_rotation) SaveRotation();
}

void JointFixer::SaveAnchor() {
    const Rigidbody* connected = _joint->ConnectedBody();
    // With the connected body unrotated at x = 2 and this object at x = 5, the anchor is x = 3.
    // Without a connected body it is a world position.
    _anchorPosition = connected ? connected->Object().InverseTransformPoint(Object().Position()) : Object().Position();
}

void JointFixer::Fix() {
    _rbEnabled = !_rigidbody->isKinematic;
    // Pose and motion are read before the object is moved, for the restore at the end.
    const Vec3 position = Object().Position(), velocity = _rigidbody->Velocity(), spin = _rigidbody->AngularVelocity();
    const Quat rotation = Object().Rotation();

    Rigidbody* connected = _joint->ConnectedBody();
    Object().SetPosition(connected ? connected->Object().TransformPoint(*_anchorPosition) : *_anchorPosition);
    Object().SetLocalEuler(*_rotation);
    _joint->SetConnectedBody(connected);
    _joint->SetConnectedAnchor(_anchorPosition);

    if (!_savePosition) return;
    Object().SetPositionAndRotation(position, rotation);
    _rigidbody->SetVelocity(velocity);
    _rigidbody->SetAngularVelocity(spin);
}

void JointFixer::Update() {
    if (!_rigidbody->isKinematic && !std::exchange(_rbEnabled, false)) Fix();
}

}  // namespace Kestrane
