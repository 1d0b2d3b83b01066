#pragma once

#include "Engine/physics/Rigidbody.h"

namespace Kestrane {

class Link;

/// Pins the `Rigidbody` beside it to another, or to the world; the two no longer collide. The poses they have when the joint is
/// created, or connected anew, are its rest pose.
class Joint : public Component {
public:
    Event<> OnBreak;  ///< The simulation has broken it; raised after the step.

    float breakForce = Infinity;   ///< Newtons.
    float breakTorque = Infinity;  ///< Newton-metres about the anchor.
    /// After each step, a body that has drifted further than this from where the joint holds it is put back: the solver alone lets a
    /// long chain of joints sag and creep. The body that moves is this one, unless only the connected one is free to move.
    bool projection = false;
    float projectionDistance = 0.1f;  ///< Metres.
    float projectionAngle = 180;      ///< Degrees; a joint that lets the body turn is projected by distance alone.

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override { return -890; }

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);  ///< Null is the world.
    void SetAnchor(Vec3 anchor);             ///< In this object's space.
    /// Where the anchor is held, in the connected object's space. Unset, it is held where it was in the rest pose.
    void SetConnectedAnchor(std::optional<Vec3> anchor);

    /// Lets go at once, without `OnBreak`; the component is removed at the end of the frame.
    void Release();
    bool IsHolding() const { return !_released; }

protected:
    struct Freedom {
        Quat frame;            ///< The axes of the angles, in this object's space.
        Vec3 low{0}, high{0};  ///< Degrees.
        float friction = 0;
    };
    virtual Freedom AngularFreedom() const = 0;

private:
    friend class PhysicsWorld;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void TakeRestPose();
    void BeforeStep();
    void Project();
    bool IsOverloaded() const;

    Ref<Rigidbody> _connectedBody;
    Vec3 _anchor{0};
    std::optional<Vec3> _connectedAnchor;

    Ref<Rigidbody> _body;
    bool _holdsWorld = false;
    bool _released = false;
    RigidPose _frame, _connectedFrame;  ///< The pin, as each body sees it.
    std::shared_ptr<Link> _link;        ///< Only while one of the bodies is dynamic.
};

/// Allows no movement at all.
class FixedJoint : public Joint {
private:
    Freedom AngularFreedom() const override { return {}; }
};

/// The joint of a ragdoll: this body turns about the anchor within limits, measured from the rest pose in the sense of `AngleAxis`.
/// Give a knee or an elbow its hinge as `axis`, the only one whose range can be one-sided.
class CharacterJoint : public Joint {
public:
    void Describe(Fields& fields) override;

private:
    Freedom AngularFreedom() const override;

    Vec3 _axis = Axis::Right;    ///< In this object's space.
    Vec3 _swingAxis = Axis::Up;  ///< Square to `_axis`.
    float _lowTwistLimit = -20;  ///< Degrees about `_axis`.
    float _highTwistLimit = 70;
    float _swing1Limit = 40;  ///< Degrees either way about `_swingAxis`, at most 80.
    float _swing2Limit = 40;  ///< Degrees either way about the third axis.
    float _friction = 0.5f;   ///< Newton-metres of stiffness, which lets limbs settle.
};

}  // namespace Kestrane
