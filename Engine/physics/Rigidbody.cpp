/*
 * Keeps a scene object and its simulated actor in agreement, in both directions. `Synced` brings
 * the object's pose, colliders and settings to the actor, and the public calls go through it so
 * that they act on current state. After a step, `FinishStep` records the motion, and `Show` writes
 * it to the object through `Place`. `_shown` and `_poseVersion` remember what was last written,
 * which is how a move by someone else is told from the body's own.
 */
#include "Engine/physics/Rigidbody.h"

#include "Engine/physics/PhysicsWorld.h"
#include "Engine/physics/bullet/Actor.h"

namespace Kestrane {
namespace {

constexpr float MinMass = 1e-7f;  ///< Kilograms.

RigidPose PoseOf(const SceneObject& object) { return {object.Position(), object.Rotation()}; }

/// 0 for each of three consecutive flags that is set, else 1.
Vec3 Freedom(RigidbodyConstraints constraints, RigidbodyConstraints x) {
    // The shift binds before the mask: for `FreezePositionY`, 1 << 1 is 2, so the result is (1, 0,
    // 1).
    const auto isFree = [&](int axis) { return (int(constraints) & int(x) << axis) == 0; };
    return Vec3(isFree(0), isFree(1), isFree(2));
}

}  // namespace

void Rigidbody::Describe(Fields& fields) {
    fields("mass", mass)("drag", drag)("angularDrag", angularDrag)("maxSpeed", maxSpeed)("useGravity", useGravity);
    fields("isKinematic", isKinematic)("interpolate", interpolate)("constraints", constraints)("passesBodiesOn", passesBodiesOn);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
    ReattachColliders();
}

// The loop over `_parts` relies on `Reattach` taking the collider out of the list. The actor is
// kept for the next enable, with its velocity cleared so that old motion does not resume.
void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    while (!_parts.empty()) _parts.back().collider->Reattach();
    if (!_actor) return;
    _actor->SetPresent(false);
    _actor->SetVelocity(Vec3(0), Vec3(0));
    _actor->Wake();
}

void Rigidbody::OnParentChanged() { PhysicsWorld::Get().NoteHierarchyChange(); }

void Rigidbody::ReattachColliders() {
    for (Collider* collider : Object().GetComponentsInChildren<Collider>()) collider->Reattach();
}

void Rigidbody::AddPart(Collider& collider) {
    _parts.push_back({&collider, 0});
    // Forces a rebuild on the next sync, whatever revision the collider has.
    _partsChanged = true;
}

void Rigidbody::RemovePart(Collider& collider) {
    std::erase_if(_parts, [&](const Part& part) { return part.collider == &collider; });
    _partsChanged = true;
}

Actor& Rigidbody::Synced() {
    if (!_actor) {
        _previous = _shown = PoseOf(Object());
        _actor = PhysicsWorld::Get().MakeActor(_shown);
    }
    AdoptObjectPose();
    SyncParts();
    _actor->Configure(Settings());
    return *_actor;
}

void Rigidbody::AdoptObjectPose() {
    // An unchanged version means that nobody has moved the object, which spares reading its pose.
    if (std::exchange(_poseVersion, Object().PoseVersion()) == Object().PoseVersion()) return;
    const RigidPose pose = PoseOf(Object());
    // Compared with `_shown`, not with the actor, since an interpolated object trails its actor
    // without having been moved. A difference of 0.00005 metres passes as rounding; one of 0.001
    // teleports the body.
    if (pose.IsNear(_shown)) return;
    // Resetting `_previous` as well keeps interpolation from sliding the object across the jump.
    _previous = _shown = pose;
    _actor->Teleport(pose);
    _actor->Wake();
}

void Rigidbody::SyncParts() {
    for (Part& part : _parts) {
        part.collider->Refresh();
        _partsChanged |= std::exchange(part.revision, part.collider->_revision) != part.collider->_revision;
    }
    if (!std::exchange(_partsChanged, false)) return;
    std::vector<Actor::Part> parts;
    for (const auto& [collider, _] : _parts) {
        // Other colliders are placed relative to the object, not the actor, which may be ahead of
        // it. With the object unturned at (2, 0, 0), a child collider at (2, 1, 0) gets (0, 1, 0).
        const bool isOwn = &collider->Object() == &Object();
        parts.push_back({collider->_shape, isOwn ? RigidPose{collider->_offset} : PoseOf(Object()).ToLocal(collider->_pose), collider});
    }
    _actor->SetParts(std::move(parts));
}

BodySettings Rigidbody::Settings() const {
    uint32_t layers = 0;
    // Colliders on layers 2 and 5 give 4 | 32 = 36; the body's own layer counts only through a
    // collider on it.
    for (const Part& part : _parts) layers |= 1u << part.collider->Object().Layer();
    return {.motion = IsDynamic() ? BodyMotion::Dynamic : BodyMotion::Kinematic,
            .mass = std::max(mass, MinMass),
            .drag = drag,
            .angularDrag = angularDrag,
            .maxSpeed = maxSpeed,
            .useGravity = useGravity,
            .linearFreedom = Freedom(constraints, RigidbodyConstraints::FreezePositionX),
            .angularFreedom = Freedom(constraints, RigidbodyConstraints::FreezeRotationX),
            .layers = layers,
            .collidesWith = PhysicsWorld::Get().LayersStopping(layers),
            .passesBodiesOn = passesBodiesOn.bits};
}

void Rigidbody::FinishStep() {
    // Taken before `AfterStep`, so that `Show` has the pose from before the step to blend from.
    _previous = _actor->Pose();
    _stepMoved = _actor->AfterStep();
}

void Rigidbody::Show(float fraction) {
    // Holds only because `PhysicsWorld::Show` goes through parents first.
    const bool carried = _poseVersion != Object().PoseVersion();  // by a parent that was shown just now
    if (IsDynamic() || _stepMoved) {
        RigidPose pose = _actor->Pose();
        // From x = 1 to x = 2, a fraction of 0.25 shows 1.25.
        if (interpolate && fraction < 1 && _stepMoved)
            pose = {Lerp(_previous.position, pose.position, fraction), Slerp(_previous.rotation, pose.rotation, fraction)};
        if (carried || pose != _shown) Place(pose);
    } else if (carried) {
        _shown = PoseOf(Object());
        _poseVersion = Object().PoseVersion();
        // At a smaller fraction the parent stands at a blended place, which must not reach the
        // simulation.
        if (fraction == 1) _actor->Teleport(_shown);
    } else if (fraction == 1 && _shown != _actor->Pose()) {  // its last driven step was still being shown
        Place(_actor->Pose());
    }
}

void Rigidbody::Place(const RigidPose& pose) {
    Object().SetPositionAndRotation(pose.position, pose.rotation);
    _shown = pose;
    // Read after the write, so that `AdoptObjectPose` does not take the body's own placing for a
    // move from outside.
    _poseVersion = Object().PoseVersion();
}

Vec3 Rigidbody::Position() { return Synced().Pose().position; }
Quat Rigidbody::Rotation() { return Synced().Pose().rotation; }

Vec3 Rigidbody::WorldCenterOfMass() {
    const Actor& actor = Synced();
    return actor.Pose().ToWorld(actor.MassFrame().position);
}

void Rigidbody::SetPosition(Vec3 position) {
    Synced().Teleport({position, Rotation()});
    _actor->Wake();
    // Only the position jumps without blending; the shown rotation goes on trailing the simulated
    // one.
    _previous.position = position;
    Place({position, _shown.rotation});
}

void Rigidbody::SetRotation(Quat rotation) {
    Synced().Teleport({Position(), rotation});
    _actor->Wake();
    _previous.rotation = rotation;
    Place({_shown.position, rotation});
}

void Rigidbody::MovePosition(Vec3 position) { IsDynamic() ? SetPosition(position) : Synced().Drive({position, Rotation()}); }

Vec3 Rigidbody::Velocity() { return Synced().Velocity(); }
Vec3 Rigidbody::AngularVelocity() { return Synced().Spin(); }

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!IsDynamic()) return;
    Synced().SetVelocity(velocity, AngularVelocity());
    // A zero velocity wakes nothing, so a sleeping body can be stopped again and again and stay
    // asleep.
    if (velocity != Vec3(0)) _actor->Wake();
}

void Rigidbody::SetAngularVelocity(Vec3 spin) {
    if (!IsDynamic()) return;
    Synced().SetVelocity(Velocity(), spin);
    if (spin != Vec3(0)) _actor->Wake();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) { AddForceAtPosition(force, WorldCenterOfMass(), mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    // All modes are turned into an impulse: the two lasting ones are multiplied by the step, and
    // the two that ignore mass by the mass. A `VelocityChange` of 3 on 2 kilograms becomes 6
    // newton-seconds.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) force *= Time::FixedDelta;
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) force *= Synced().Settings().mass;
    // The arm is measured from the centre of mass, so `AddForce`, which passes that very point,
    // adds no spin.
    Synced().Push(force, point - WorldCenterOfMass());
}

bool Rigidbody::IsSleeping() { return !Synced().IsAwake(); }
// Syncing first adopts a pending move of the object, which would otherwise wake the body at the
// next step.
void Rigidbody::Sleep() { Synced().Sleep(); }
void Rigidbody::WakeUp() { Synced().Wake(); }

}  // namespace Kestrane
