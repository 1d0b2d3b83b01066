#pragma once

#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/ObjectPool.h"
#include "Engine/scene/Template.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/match/fracture/ChunkNode.h"

namespace Kestrane {

/// The root of a breakable prop. Asleep, the prop is its intact mesh and colliders and costs next to nothing; once woken, for good,
/// its `ChunkNode` children take over, joined to each other and anchored to what they stand on.
class ChunkGraphManager : public Component, public ICollisionListener {
public:
    static constexpr float MinVelocityChange = 0.0001f;  ///< Metres per second.

    Event<Vec3> OnNodeBroken;  ///< Where a chunk was knocked out.

    float totalMass = 10000;         ///< Kilograms, shared out by volume.
    float jointBreakForce = 400000;  ///< Newtons, without rigid joints.

    ChunkGraphManager();
    void Describe(Fields& fields) override;
    int ExecutionOrder() const override { return -10; }

    /// Builds the graph over the chunks below. Runs on creation.
    void Init();

    bool Asleep() const { return _asleep; }
    void WakeUp();
    void SetAsleep(bool asleep);
    void SetCollidersActive(bool active);

    /// Call every physics step with the velocity of what the prop rides on.
    void SetCarrierVelocity(Vec3 velocity);
    static bool IsCarried(const ChunkNode& node) { return node.ConnectionCount() > 0 && !node.GetRigidbody().isKinematic; }

private:
    void OnCreate() override { Init(); }
    void OnFirstFrame() override { SetAsleep(_startAsleep); }
    void OnCollisionEnter(const Collision& collision) override;

    void AddToGraph(ChunkNode& node);
    void ShareOutMass();
    void HandleBreak(ChunkNode& node, Vec3 force, Vec3 point);
    void HandleImpact(Vec3 point, float speed);
    Routine PlayBurst(Vec3 point, Vec3 direction);

    float _jointBreakTorque = Infinity;  ///< Newton-metres, without rigid joints.
    float _drag = 1;
    bool _anchored = true;                ///< Chunks beside a collider on the anchor layers are fixed to it.
    bool _freezeConnectedChunks = false;  ///< A chunk cannot move at all until it loses a joint.
    bool _startAsleep = true;
    LayerMask _anchorLayerMask{1};
    Prefab<ParticleSystem> _breakParticles;
    Asset<AudioClipExtended> _breakSound;
    Asset<AudioClipExtended> _impactSound;  ///< Of loose debris landing, or hit again.
    float _minImpactSpeed = 1.5f;           ///< Metres per second; see `ChunkNode::minImpactSpeed`.
    float _loudImpactSpeed = 6;             ///< Metres per second from which a landing is heard at the sound's own volume.
    float _softestImpact = 0.35f;           ///< Of that volume, for the slowest landing heard.
    float _impactInterval = 0.06f;          ///< Scaled seconds between two landings heard, so that a heap falling rattles.
    float _lastImpactAt = -Infinity;
    bool _rigidJoints = false;                ///< Only chunks that share a face are joined, and all of them have weight.
    float _breakForceInChunkWeights = 80;     ///< With rigid joints: in weights of an average chunk.
    float _breakTorqueInChunkWeights = 0.4f;  ///< The same, on a lever of one metre.
    float _maxMassRatio = 4;                  ///< With rigid joints: how far a chunk's mass may be from the average.
    float _maxChunkSpeed = 14;                ///< Metres per second.
    Vec2 _breakKick{0};                       ///< Metres per second, along the hit and upward, with which a chunk leaves.

    std::vector<Ref<ChunkNode>> _nodes;
    Ref<Renderer> _meshRenderer;
    std::vector<Ref<Collider>> _colliders;
    ObjectPool<Ref<ParticleSystem>> _particlesPool;
    std::vector<std::shared_ptr<const Texture>> _breakPictures;  ///< Read with the prop, not in the frame of its first break.
    bool _asleep = false;
    Vec3 _carrierVelocity{0};
};

}  // namespace Kestrane
