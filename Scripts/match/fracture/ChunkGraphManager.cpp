/*
 * Switches a breakable prop between its intact form on the root and the chunks below it, and
 * answers what happens to the chunks. Init gathers both forms, joins the chunks and shares out the
 * mass; the first frame then sets whether the prop sleeps. Once it is awake, the chunks' events
 * drive the push, the sounds and the particles. References to chunks and colliders are checked in
 * later loops, since either may be gone by then.
 */
#include "Scripts/match/fracture/ChunkGraphManager.h"

#include "Engine/render/MeshRenderer.h"
#include "Scripts/match/fracture/authoring/Shardwright.h"

namespace Kestrane {
namespace {

constexpr float ConnectRadius = 0.01f;  ///< Metres.
constexpr float AnchorRadius = 0.001f;  ///< Metres.
constexpr int MaxIdleBursts = 10000;

}  // namespace

// A released burst is only switched off, and switched on again when it is next taken, so later
// breaks can reuse it.
ChunkGraphManager::ChunkGraphManager()
    : _particlesPool({.create = [this] { return Ref(&_breakParticles.Instantiate(&Object())); },
                      .onGet = [](auto& burst) { burst->Object().SetActive(true); },
                      .onRelease = [](auto& burst) { burst->Object().SetActive(false); }},
                     MaxIdleBursts) {}

void ChunkGraphManager::Describe(Fields& fields) {
    fields("totalMass", totalMass)("jointBreakForce", jointBreakForce)("jointBreakTorque", _jointBreakTorque)("drag", _drag);
    fields("anchored", _anchored)("freezeConnectedChunks", _freezeConnectedChunks)("startAsleep", _startAsleep);
    fields("_anchorLayerMask", _anchorLayerMask)("_breakParticles", _breakParticles)("OnNodeBroken", OnNodeBroken);
    fields("rigidJoints", _rigidJoints)("breakForceInChunkWeights", _breakForceInChunkWeights);
    fields("breakTorqueInChunkWeights", _breakTorqueInChunkWeights)("maxMassRatio", _maxMassRatio);
    fields("maxChunkSpeed", _maxChunkSpeed)("breakKick", _breakKick)("breakSound", _breakSound);
    fields("impactSound", _impactSound)("minImpactSpeed", _minImpactSpeed)("loudImpactSpeed", _loudImpactSpeed);
    fields("softestImpact", _softestImpact)("impactInterval", _impactInterval);
}

void ChunkGraphManager::Init() {
    _meshRenderer = GetComponent<MeshRenderer>();
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    const std::vector<Collider*> colliders = Object().GetComponents<Collider>();
    _colliders.assign(colliders.begin(), colliders.end());
    // Off while the graph is built, so that the chunks' overlap queries do not meet the intact
    // prop's colliders and TryAnchor does not take them for ground.
    SetCollidersActive(false);

    const std::vector<ChunkNode*> nodes = Object().GetComponentsInChildren<ChunkNode>();
    _nodes.assign(nodes.begin(), nodes.end());
    for (ChunkNode* node : nodes) AddToGraph(*node);
    // Runs after all chunks are joined, because it also sets the limits of the joints. It divides
    // by the number of chunks, so there must be at least one.
    if (!nodes.empty()) ShareOutMass();
    if (_breakParticles) _breakPictures = ParticleSystem::HoldTextures(*_breakParticles.Source());
}

void ChunkGraphManager::AddToGraph(ChunkNode& node) {
    // Unsubscribing first keeps a repeated Init from handling each event twice.
    node.OnBroken.Unsubscribe(this);
    node.OnBroken.Subscribe(this, [this, &node](Vec3 force, Vec3 point) { HandleBreak(node, force, point); });
    node.OnStruck.Unsubscribe(this);
    node.OnStruck.Subscribe(this, &ChunkGraphManager::HandleImpact);
    node.minImpactSpeed = _minImpactSpeed;
    // This and rigidJoints must be set before ConnectTouchingChunks, which reads both.
    node.freezeWhenConnected = _freezeConnectedChunks;
    node.rigidJoints = _rigidJoints;
    node.ConnectTouchingChunks(jointBreakForce, ConnectRadius);
    // Comes last, since ConnectTouchingChunks ends by setting the state to Connected and would
    // overwrite Anchored.
    if (_anchored) node.TryAnchor(_anchorLayerMask, AnchorRadius);
}

void ChunkGraphManager::ShareOutMass() {
    float volume = 0;
    for (const auto& node : _nodes) volume += node->BoundingVolume();
    // With a totalMass of 1000 over 10 chunks and gravity of 10, the average is 100 kilograms and
    // weighs 1000 newtons, so a limit of 80 chunk weights is 80000 newtons.
    const float average = totalMass / float(_nodes.size()), weight = average * glm::length(Physics::Gravity);
    for (const auto& node : _nodes) {
        Rigidbody& body = node->GetRigidbody();
        body.mass = totalMass * node->BoundingVolume() / volume;
        body.drag = _drag;
        body.maxSpeed = _maxChunkSpeed;
        body.interpolate = true;
        if (_rigidJoints) {
            // Joints between very unequal masses are hard for a physics solver to keep stiff. With
            // an average of 100 and a ratio of 4, masses stay between 25 and 400, so their sum may
            // differ from totalMass.
            body.mass = Clamp(body.mass, average / _maxMassRatio, average * _maxMassRatio);
            node->SetJointBreakLimits(_breakForceInChunkWeights * weight, _breakTorqueInChunkWeights * weight);
        } else {
            node->SetJointBreakLimits(jointBreakForce, _jointBreakTorque);
        }
    }
}

void ChunkGraphManager::WakeUp() {
    if (_asleep) SetAsleep(false);
}

// The two forms are never on together: the root's colliders and mesh go on as the nodes go off,
// and the reverse. Disabling a node also hides it and freezes its body.
void ChunkGraphManager::SetAsleep(bool asleep) {
    _asleep = asleep;
    SetCollidersActive(asleep);
    if (_meshRenderer) _meshRenderer->SetEnabled(asleep);
    for (const auto& node : _nodes) {
        if (!node) continue;
        node->SetEnabled(!asleep);
        // SetCarrierVelocity passes on only changes, and none while asleep, so a chunk waking on a
        // moving carrier needs the full velocity once.
        if (!asleep && _rigidJoints && IsCarried(*node)) node->GetRigidbody().SetVelocity(_carrierVelocity);
    }
}

void ChunkGraphManager::SetCollidersActive(bool active) {
    for (const auto& collider : _colliders)
        if (collider) collider->SetEnabled(active);
}

void ChunkGraphManager::OnCollisionEnter(const Collision& collision) {
    const int layer = collision.collider.Object().Layer();
    // Contact with the prop's own layer or with the fracture layer does not wake it.
    if (_asleep && layer != Object().Layer() && layer != Shardwright::FractureLayer()) WakeUp();
}

void ChunkGraphManager::SetCarrierVelocity(Vec3 velocity) {
    // The new velocity is stored even if the method returns on the next line, because SetAsleep
    // needs it on waking.
    const Vec3 change = velocity - std::exchange(_carrierVelocity, velocity);
    if (!_rigidJoints || _asleep) return;
    for (const auto& node : _nodes) {
        if (!node) continue;
        Rigidbody& body = node->GetRigidbody();
        // A kinematic body ignores forces, so it is moved by position: 5 metres per second over a
        // step of 0.02 seconds is 0.1 metres. The others get only the change, which keeps the
        // motion they have from hits.
        if (body.isKinematic)
            body.MovePosition(body.Position() + velocity * Time::FixedDelta);
        else if (IsCarried(*node) && glm::length(change) >= MinVelocityChange)
            body.AddForce(change, ForceMode::VelocityChange);
    }
}

void ChunkGraphManager::HandleBreak(ChunkNode& node, Vec3 force, Vec3 point) {
    const Vec3 direction = Normalized(force);
    // A velocity change ignores mass, so a kick of (3, 1) means 3 metres per second along the hit
    // and 1 upward, whatever the chunk weighs.
    node.GetRigidbody().AddForceAtPosition(direction * _breakKick.x + Axis::Up * _breakKick.y, point, ForceMode::VelocityChange);
    OnNodeBroken(point);
    PlaySound(_breakSound, point);
    if (!_breakParticles) return;
    // One burst leaves along the hit and one against it.
    StartRoutine(PlayBurst(point, direction));
    StartRoutine(PlayBurst(point, -direction));
}

void ChunkGraphManager::HandleImpact(Vec3 point, float speed) {
    // With an interval of 0.06, a landing at 1.00 silences one at 1.05 but not one at 1.07. The
    // start value of minus infinity lets the first through.
    if (!_impactSound || Time::Now() - _lastImpactAt < _impactInterval) return;
    _lastImpactAt = Time::Now();
    // With 6 as the loud speed and 0.35 as the softest, a speed of 3 gives 0.5, and 1.5 gives
    // 0.25, raised to 0.35. The infinite speed that ChunkNode::Break reports for loose debris
    // gives 1.
    const float loudness = Clamp(speed / _loudImpactSpeed, _softestImpact, 1.0f);
    PlaySound(_impactSound, point, _impactSound->Volume() * loudness);
}

Routine ChunkGraphManager::PlayBurst(Vec3 point, Vec3 direction) {
    const Ref<ParticleSystem> burst = _particlesPool.Get();
    burst->Object().SetPositionAndRotation(point, LookRotation(direction));
    burst->Play();
    co_await Seconds{burst->settings.lifetime.max};
    // The burst may have been destroyed during the wait, and only a live one may go back to the
    // pool.
    if (burst) _particlesPool.Release(burst);
}

}  // namespace Kestrane
