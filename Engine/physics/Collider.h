#pragma once

#include "Engine/physics/Physics.h"
#include "Engine/physics/RigidPose.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

class Actor;
class ConvexShape;
class Mesh;

struct Collision {
    Collider& collider;  ///< The other one.
    Vec3 point;
    Vec3 normal;            ///< Away from the other.
    Vec3 relativeVelocity;  ///< Of the other, once the contact has been resolved.
};

/// For a component beside a collider, or beside its rigid body: hears, after each physics step, what has begun to touch it.
/// At least one of the two is a dynamic body.
struct ICollisionListener {
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~ICollisionListener() = default;
};

/// The same for triggers. Both sides hear it, and at least one of them has a rigid body, which may be kinematic.
struct ITriggerListener {
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}  ///< Also when either was disabled, but not when it was destroyed.

protected:
    ~ITriggerListener() = default;
};

/// A convex volume on its object's layer, scaled with the object. It belongs to the nearest `Rigidbody` at or above that object;
/// without one it is static.
class Collider : public Component {
public:
    void Describe(Fields& fields) override { fields("isTrigger", _isTrigger)("detects", _detects)("center", _center); }
    int ExecutionOrder() const override { return -900; }
    void OnFieldsChanged() override { _shape.reset(); }

    bool IsTrigger() const { return _isTrigger; }
    /// A trigger stops nothing, and reports the colliders on the layers it `detects`.
    void SetTrigger(bool isTrigger, LayerMask detects = LayerMask::Everything());
    bool Detects(const Collider& other) const { return _detects.Contains(other.Object().Layer()); }
    /// Makes a trigger that is being reused report everything inside it as newly entered.
    void ForgetOverlaps();
    void SetCenter(Vec3 center) { Change(_center, center); }

    Rigidbody* AttachedRigidbody() const;

    const Bounds& WorldBounds() const;
    Vec3 ClosestPoint(Vec3 point) const;  ///< The point itself when it is inside.
    bool IsWithin(Vec3 point, float distance) const;
    /// When `IsWithin`, the distance from the point to `ClosestPoint`, which is 0 inside.
    std::optional<float> DistanceIfWithin(Vec3 point, float distance) const;
    bool Overlaps(const Collider& other) const;
    /// The ray's direction must have length 1.
    std::optional<RaycastHit> Sweep(const Ray& ray, float radius, float maxDistance);

protected:
    /// The shape at a world scale, which may be negative along any axis.
    virtual std::shared_ptr<const ConvexShape> MakeShape(Vec3 scale) const = 0;

    template <class T>
    void Change(T& field, T value) {
        field = std::move(value);
        _shape.reset();
    }

private:
    friend class Rigidbody;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Reattach(); }

    void Reattach();
    void Detach();
    void Refresh() const;
    void SyncStaticActor();

    bool _isTrigger = false;
    LayerMask _detects = LayerMask::Everything();
    Vec3 _center{0};  ///< In the object's space.

    Rigidbody* _body = nullptr;  ///< While this is a solid part of one.
    std::shared_ptr<Actor> _staticActor;
    unsigned _staticRevision = 0;

    // Derived from the object's pose when asked for.
    mutable std::shared_ptr<const ConvexShape> _shape;
    mutable Vec3 _scale{1};
    mutable Vec3 _offset{0};  ///< Metres from the object to the shape's centre, along the object's axes.
    mutable RigidPose _pose;
    mutable float _reach = 0;  ///< Radius of a sphere around the shape.
    mutable std::optional<Bounds> _bounds;
    mutable unsigned _poseVersion = 0;
    mutable unsigned _revision = 0;  ///< Counts changes of shape and pose.
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }

private:
    std::shared_ptr<const ConvexShape> MakeShape(Vec3 scale) const override;

    Vec3 _size{1};
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

private:
    std::shared_ptr<const ConvexShape> MakeShape(Vec3 scale) const override;

    float _radius = 0.5f;
};

KESTRANE_ENUM(CapsuleAxis, X, Y, Z);

class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<const ConvexShape> MakeShape(Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;  ///< From tip to tip.
    CapsuleAxis _direction = CapsuleAxis::Y;
};

/// The convex hull of a mesh. Colliders of the same unscaled mesh share one hull.
class MeshCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    const Asset<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Asset<Mesh> mesh) { Change(_mesh, std::move(mesh)); }

private:
    std::shared_ptr<const ConvexShape> MakeShape(Vec3 scale) const override;

    Asset<Mesh> _mesh;
};

}  // namespace Kestrane
