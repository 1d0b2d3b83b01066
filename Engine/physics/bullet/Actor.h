#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/physics/BodySettings.h"
#include "Engine/physics/ConvexShape.h"
#include "Engine/physics/RigidPose.h"

namespace Kestrane {

class Collider;
class Simulation;

/// One body in Bullet's world: a `Rigidbody` with its colliders, or a collider that has none. Poses are those of the scene object;
/// the offset to the centre of mass stays in here.
class Actor {
public:
    struct Part {
        std::shared_ptr<const ConvexShape> shape;
        RigidPose local;
        Ref<Collider> collider;
    };

    Actor(std::shared_ptr<Simulation> simulation, const RigidPose& pose);
    ~Actor();
    Actor(const Actor&) = delete;

    static Actor& Of(const btCollisionObject* object) { return *static_cast<Actor*>(object->getUserPointer()); }

    /// An actor takes part in the simulation only while it is present.
    void SetPresent(bool present);
    bool IsPresent() const { return _body.isInWorld(); }
    void Configure(const BodySettings& settings);
    void SetParts(std::vector<Part> parts);

    const BodySettings& Settings() const { return _settings; }
    bool IsDynamic() const { return _settings.motion == BodyMotion::Dynamic; }
    bool CollidesWith(const Actor& other) const;
    const Ref<Collider>& ColliderOfPart(int index) const { return _parts[_parts.size() > 1 ? index : 0].collider; }

    const RigidPose& Pose() const { return _pose; }
    /// The frame Bullet simulates, relative to the pose.
    const RigidPose& MassFrame() const { return _massFrame; }
    void Teleport(const RigidPose& pose);
    /// Carries a kinematic actor there during the next step, pushing and pulling what it meets.
    void Drive(const RigidPose& target) { _target = target; }

    Vec3 Velocity() const;
    Vec3 Spin() const;
    void SetVelocity(Vec3 velocity, Vec3 spin);
    /// `lever` runs from the centre of mass to where the impulse strikes.
    void Push(Vec3 impulse, Vec3 lever);

    bool IsAwake() const { return _body.isActive(); }
    void Wake();
    void Sleep();

    void BeforeStep(float seconds);
    /// Returns whether the step moved it.
    bool AfterStep();

    btRigidBody& Body() { return _body; }

private:
    void ApplyMass();
    void ApplyFlags();

    std::shared_ptr<Simulation> _simulation;
    BodySettings _settings;
    std::vector<Part> _parts;
    RigidPose _pose, _massFrame;
    std::optional<RigidPose> _target;
    btEmptyShape _nothing;
    std::unique_ptr<btCompoundShape> _compound;
    btRigidBody _body;
};

}  // namespace Kestrane
