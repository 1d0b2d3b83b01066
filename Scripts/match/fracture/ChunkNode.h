#pragma once

#include "Engine/physics/Joint.h"

namespace Kestrane {

class MeshRenderer;

/// `Connected` is held by all its joints and `Anchored` by something solid; `Broken` has lost some joints and `Detached` all, for good.
KESTRANE_ENUM(ChunkState, Connected, Anchored, Broken, Detached);

/// One piece of a breakable prop, joined to the pieces it touches. While disabled it is hidden, intangible and fixed in place.
class ChunkNode : public Component, public ICollisionListener {
public:
    static constexpr int MinTouchingVertices = 3;
    static constexpr float DebrisMassFactor = 0.01f;  ///< Each hit leaves this much of the mass, so that small pushes throw debris far.
    static constexpr float MinMass = 0.05f;           ///< Kilograms.

    Event<Vec3, Vec3> OnBroken;   ///< The force and the point of the hit that first knocked it out.
    Event<Vec3, float> OnStruck;  ///< Loose, it landed hard on something or was hit again: where, and at how many metres a second.

    bool freezeWhenConnected = false;
    bool rigidJoints = false;
    float minImpactSpeed = 1.5f;  ///< Metres per second towards what it lands on, below which a landing is not heard.

    int ExecutionOrder() const override { return -20; }

    /// Knocks the chunk out of its prop.
    void Break(Vec3 force, Vec3 hitPoint);
    void Break();

    void ConnectTouchingChunks(float jointBreakForce, float touchRadius);
    bool IsTouching(const ChunkNode& other, float touchRadius) const;
    void SetJointBreakLimits(float force, float torque);
    void CleanBrokenConnections();
    int ConnectionCount() const { return int(_connections.size()); }

    /// Anchors the chunk to every solid collider beside it that is no chunk; returns whether there was any.
    bool TryAnchor(LayerMask mask, float touchRadius);
    void AddAnchor(Collider* anchor);
    void RemoveAnchor(Collider* anchor);

    ChunkState State() const { return _state; }
    void SwitchState(ChunkState state);
    void UpdateState();
    void Freeze();
    void UnFreeze();

    Rigidbody& GetRigidbody() const { return *_rigidBody; }
    Collider& GetCollider() const { return *_colliders.at(0); }
    std::span<const Vec3> LocalVertices() const;
    /// Cubic metres of the collider's world bounding box, as it was when first asked for.
    float BoundingVolume();

private:
    struct Connection {
        Ref<ChunkNode> neighbour;
        Ref<Joint> joint;  ///< The same on both chunks.
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Show(bool shown);
    void SetConstraints(RigidbodyConstraints constraints);
    std::vector<Collider*> CollidersAround(float margin, LayerMask mask) const;
    bool IsConnectedTo(const ChunkNode& other) const;
    void Connect(ChunkNode& other, float breakForce);
    bool Holds(const Connection& connection) const;

    std::vector<Connection> _connections;
    size_t _maxConnections = 0;
    std::vector<Ref<Collider>> _anchors;
    ChunkState _state = ChunkState::Connected;
    bool _pendingCleanup = false;  ///< One of its joints broke in the last physics step.
    Vec3 _velocityBeforeStep{0};   ///< A contact is told of once it has been resolved, when the chunk has already stopped.

    Ref<Rigidbody> _rigidBody;
    std::vector<Ref<MeshCollider>> _colliders;
    Ref<MeshRenderer> _renderer;
    RigidbodyConstraints _backupConstraints = RigidbodyConstraints::None;  ///< For when it is enabled again.
    mutable std::vector<Vec3> _localVertices;
    float _boundingVolume = 0;
};

}  // namespace Kestrane
