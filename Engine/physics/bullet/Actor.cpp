/*
 * Keeps one Bullet body in step with a scene object whose origin need not be its centre of mass.
 * `_pose` is the object's pose and `_massFrame` the offset to the frame Bullet moves, so the
 * body's transform is the two combined. Before a step, `BeforeStep` sets speeds from drag or from
 * a target; after it, `AfterStep` reads the pose back or lands on the target. Changes that affect
 * pairing take the actor out of the world and put it back.
 */
#include "Engine/physics/bullet/Actor.h"

#include <LinearMath/btTransformUtil.h>

#include "Engine/physics/Collider.h"
#include "Engine/physics/bullet/BulletMath.h"
#include "Engine/physics/bullet/Simulation.h"

namespace Kestrane {
namespace {

constexpr float Friction = 0.8f;    ///< Of each body; a contact has the product of the two.
constexpr float RestSpeed = 0.12f;  ///< Metres per second below which a body may fall asleep.
constexpr float RestSpin = 0.5f;    ///< Radians per second, likewise.

/// Whether the change alters who collides with whom, which Bullet only looks at when a body is added.
bool NeedsReinsertion(const BodySettings& a, const BodySettings& b) {
    return a.motion != b.motion || a.layers != b.layers || a.collidesWith != b.collidesWith || a.passesBodiesOn != b.passesBodiesOn;
}

// A lone part lends its whole local pose, rotation included, so its shape can be simulated without
// a compound. Several parts give the mean of their positions weighted by volume: volumes 1 and 3
// at x = 0 and x = 4 give x = 3.
RigidPose CentreOf(const std::vector<Actor::Part>& parts) {
    if (parts.size() == 1) return parts.front().local;
    Vec3 moment(0);
    float volume = 0;
    for (const Actor::Part& part : parts) {
        moment += part.local.position * part.shape->Volume();
        volume += part.shape->Volume();
    }
    return {volume > 0 ? moment / volume : Vec3(0)};
}

}  // namespace

Actor::Actor(std::shared_ptr<Simulation> simulation, const RigidPose& pose)
    : _simulation(std::move(simulation)), _body(0, nullptr, &_nothing) {
    _body.setUserPointer(this);
    _body.setFriction(Friction);
    _body.setSleepingThresholds(RestSpeed, RestSpin);
    _body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    Teleport(pose);
}

Actor::~Actor() { SetPresent(false); }

void Actor::SetPresent(bool present) {
    if (present == IsPresent()) return;
    if (present) return _simulation->Add(*this);
    // Must precede the removal, which destroys the broadphase proxy whose bounds the search reads.
    if (!_parts.empty()) _simulation->WakeAround(*this);
    _simulation->Remove(*this);
}

void Actor::Configure(const BodySettings& settings) {
    if (settings == _settings) return;
    const bool present = IsPresent(), newMotion = settings.motion != _settings.motion;
    // Leaves under the old settings, so that the neighbours woken are those it collided with until
    // now.
    if (NeedsReinsertion(settings, _settings)) SetPresent(false);
    _settings = settings;
    ApplyMass();
    if (newMotion) {
        _target.reset();
        // Clears the speed left from the old motion; `Wake` then rouses the actor only if it is
        // now dynamic.
        Sleep();
        Wake();
    }
    SetPresent(present);
}

void Actor::SetParts(std::vector<Part> parts) {
    const auto isSame = [](const Part& a, const Part& b) {
        return a.shape == b.shape && a.collider == b.collider && a.local.IsNear(b.local);
    };
    if (std::ranges::equal(parts, _parts, isSame)) return;
    const bool present = IsPresent();
    SetPresent(false);
    _parts = std::move(parts);
    _massFrame = CentreOf(_parts);
    _compound.reset();
    if (_parts.size() > 1) {
        _compound = std::make_unique<btCompoundShape>();
        for (const Part& part : _parts) _compound->addChildShape(ToBullet(_massFrame.ToLocal(part.local)), &part.shape->Simulated());
        _body.setCollisionShape(_compound.get());
    } else {
        _body.setCollisionShape(_parts.empty() ? static_cast<btCollisionShape*>(&_nothing) : &_parts.front().shape->Simulated());
    }
    // The object stays put while its mass frame moves: a pose at x = 10 and a frame at x = 3 put
    // the body at x = 13.
    _body.setCenterOfMassTransform(ToBullet(_pose.ToWorld(_massFrame)));
    ApplyMass();
    SetPresent(present);
}

void Actor::ApplyMass() {
    const float mass = IsDynamic() ? _settings.mass : 0;
    btVector3 inertia(mass, mass, mass);
    if (!_parts.empty()) _body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    _body.setLinearFactor(ToBullet(IsDynamic() ? _settings.linearFreedom : Vec3(1)));
    _body.setAngularFactor(ToBullet(IsDynamic() ? _settings.angularFreedom : Vec3(1)));
    _body.setMassProps(mass, inertia);
    _body.updateInertiaTensor();
    _body.setGravity(ToBullet(_settings.useGravity ? Physics::Gravity : Vec3(0)));
    // Must follow `setMassProps`, which marks a body of zero mass as static, a kinematic one
    // included.
    ApplyFlags();
}

void Actor::ApplyFlags() {
    switch (_settings.motion) {
        case BodyMotion::Static: return _body.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        case BodyMotion::Kinematic: return _body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        case BodyMotion::Dynamic: return _body.setCollisionFlags(btCollisionObject::CF_DYNAMIC_OBJECT);
    }
}

bool Actor::CollidesWith(const Actor& other) const {
    const auto isStoppedBy = [](const BodySettings& a, const BodySettings& b) {
        // Layers in `passesBodiesOn` still stop the actor when the other is static. With
        // `collidesWith` 110, `passesBodiesOn` 010 and a partner on layer 010, a static partner
        // leaves 010 and stops it, a moving one leaves 0. Both sides must agree.
        return (a.collidesWith & b.layers & ~(b.motion == BodyMotion::Static ? 0 : a.passesBodiesOn)) != 0;
    };
    return (IsDynamic() || other.IsDynamic()) && !_parts.empty() && !other._parts.empty() && isStoppedBy(_settings, other._settings) &&
           isStoppedBy(other._settings, _settings);
}

void Actor::Teleport(const RigidPose& pose) {
    _pose = pose;
    _body.setWorldTransform(ToBullet(pose.ToWorld(_massFrame)));
    _body.setInterpolationWorldTransform(_body.getWorldTransform());
    _body.updateInertiaTensor();
    // The world refreshes bounds only for awake bodies, so a sleeping one would be looked for at
    // its old place.
    if (IsPresent() && !_parts.empty()) _simulation->UpdateBounds(*this);
}

Vec3 Actor::Velocity() const { return FromBullet(_body.getLinearVelocity()); }
Vec3 Actor::Spin() const { return FromBullet(_body.getAngularVelocity()); }

void Actor::SetVelocity(Vec3 velocity, Vec3 spin) {
    // Freedom is applied before the limit, so speed along a locked axis does not use up
    // `maxSpeed`.
    _body.setLinearVelocity(ToBullet(ClampLength(velocity * _settings.linearFreedom, _settings.maxSpeed)));
    _body.setAngularVelocity(ToBullet(ClampLength(spin * _settings.angularFreedom, _settings.maxSpin)));
}

void Actor::Push(Vec3 impulse, Vec3 lever) {
    if (!IsDynamic() || impulse == Vec3(0)) return;
    _body.applyImpulse(ToBullet(impulse), ToBullet(lever));
    SetVelocity(Velocity(), Spin());
    Wake();
}

void Actor::Wake() {
    if (IsDynamic()) _body.activate();
}

void Actor::Sleep() {
    _body.forceActivationState(ISLAND_SLEEPING);
    SetVelocity(Vec3(0), Vec3(0));
}

// A driven actor keeps its old pose through the step and only shows its speed, so that joints and contacts do not correct twice.
// Otherwise a kinematic actor sleeps, which is why an animated bone wakes nothing it brushes against.
void Actor::BeforeStep(float seconds) {
    if (IsDynamic()) {
        // Dividing cannot reverse the motion, however long the step: drag 4 over 0.5 s leaves a
        // third, where multiplying by 1 - 2 would turn it round.
        if (IsAwake()) SetVelocity(Velocity() / (1 + _settings.drag * seconds), Spin() / (1 + _settings.angularDrag * seconds));
    } else if (_target && *_target != _pose) {
        btVector3 velocity, spin;
        btTransformUtil::calculateVelocity(_body.getWorldTransform(), ToBullet(_target->ToWorld(_massFrame)), seconds, velocity, spin);
        // Set directly, as `SetVelocity` would cut the speed by freedoms and limits that do not
        // bind a driven actor.
        _body.setLinearVelocity(velocity);
        _body.setAngularVelocity(spin);
        // Forced, because a plain `activate` ignores static and kinematic bodies.
        _body.activate(true);
    } else if (IsAwake()) {
        Sleep();
    }
}

bool Actor::AfterStep() {
    if (_target) {
        Teleport(*std::exchange(_target, std::nullopt));
        return true;
    }
    if (!IsDynamic() || !IsAwake()) return false;
    // Undoes the mass frame by its inverse: a body at x = 13 with a frame at x = 3 gives a pose at
    // x = 10.
    _pose = FromBullet(_body.getWorldTransform()).ToWorld(_massFrame.ToLocal(RigidPose{}));
    return true;
}

}  // namespace Kestrane
