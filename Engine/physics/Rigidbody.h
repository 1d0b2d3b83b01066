#pragma once

#include "Engine/physics/BodySettings.h"
#include "Engine/physics/Collider.h"

namespace Kestrane {

KESTRANE_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange);
KESTRANE_FLAGS(RigidbodyConstraints, None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezePositionZ = 4, FreezePosition = 7,
               FreezeRotationX = 8, FreezeRotationY = 16, FreezeRotationZ = 32, FreezeRotation = 56, FreezeAll = 63);

/// Puts its object, with the colliders on and below it, under the simulation. Moving the object teleports the body. A kinematic or
/// wholly frozen body goes where its object is carried, by animation for instance, and wakes nothing on the way.
class Rigidbody : public Component {
public:
    // These may be changed at any time.
    float mass = 1;             ///< Kilograms.
    float drag = 0;             ///< Fraction of speed lost per second.
    float angularDrag = 0.05f;  ///< Fraction of spin lost per second.
    float maxSpeed = Infinity;  ///< Metres per second.
    bool useGravity = true;
    bool isKinematic = false;
    bool interpolate = false;  ///< Shows the object between its last two steps: smooth, and up to one step late.
    RigidbodyConstraints constraints = RigidbodyConstraints::None;  ///< About the world's axes.
    LayerMask passesBodiesOn;                                       ///< Layers on which only static colliders stop this body.

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override { return -910; }

    /// The simulated pose, which an interpolated object trails.
    Vec3 Position();
    Quat Rotation();
    Vec3 WorldCenterOfMass();
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Carries a kinematic body there over the next step, pushing what it meets; teleports any other.
    void MovePosition(Vec3 position);

    Vec3 Velocity();
    Vec3 AngularVelocity();  ///< Radians per second.
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 spin);

    /// A force or an acceleration acts for one physics step. The velocity shows the effect at once.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);

    bool IsSleeping();
    void Sleep();  ///< Until it is pushed, or touched by or joined to a body that is awake.
    void WakeUp();

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;

    struct Part {
        Collider* collider;
        unsigned revision;  ///< The collider's, when the actor last looked.
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void ReattachColliders();
    void AddPart(Collider& collider);
    void RemovePart(Collider& collider);

    bool IsDynamic() const { return !isKinematic && constraints != RigidbodyConstraints::FreezeAll; }
    /// The actor, brought up to date with the object, the settings and the colliders.
    Actor& Synced();
    void AdoptObjectPose();
    void SyncParts();
    BodySettings Settings() const;
    void FinishStep();
    /// Moves the object to `fraction` of the way through the last step.
    void Show(float fraction);
    void Place(const RigidPose& pose);

    std::shared_ptr<Actor> _actor;
    std::vector<Part> _parts;
    bool _partsChanged = false;
    RigidPose _previous;      ///< Before the last step.
    bool _stepMoved = false;  ///< The last step did, not a parent.
    RigidPose _shown;         ///< The object's, as last written or read; any other means that someone has moved it.
    unsigned _poseVersion = 0;
};

}  // namespace Kestrane
