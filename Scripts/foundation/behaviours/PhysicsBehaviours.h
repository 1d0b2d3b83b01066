#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

class Joint;
class Rigidbody;

/// Perhaps kicks a body, when a scene event calls `AddForce`.
class AddForceOnCall : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("AddForce", this, &AddForceOnCall::AddForce); }

    void AddForce();

private:
    Ref<Rigidbody> _rigidbody;  ///< The one on this object when not set.
    int _chance = 50;           ///< Percent.
    Vec3 _forceVector = Axis::Forward;
    float _strength = 10;  ///< Newton-seconds.
    float _spread = 5;     ///< Degrees.
    bool _addAtPosition = false;
    Vec3 _positionOfForce{0};
};

/// Keeps the joint beside it pinned to its authored place, whatever has happened to the object since.
class JointFixer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Take the present place as the authored one. Creation does this for what the template leaves out.
    void SaveAnchor();
    void SaveRotation() { _rotation = Object().LocalEuler(); }
    void Fix();

private:
    void OnCreate() override;
    void OnEnable() override { Fix(); }
    void Update() override;

    std::optional<Vec3> _anchorPosition;  ///< In the connected body's space.
    std::optional<Vec3> _rotation;        ///< Local Euler degrees.
    bool _savePosition = true;            ///< Puts the object back where it was afterwards.
    Ref<Rigidbody> _rigidbody;
    Ref<Joint> _joint;
    bool _rbEnabled = false;
};

}  // namespace Kestrane
