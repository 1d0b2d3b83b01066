/*
 * Keeps one chunk's place in a graph of joints and moves it between the states Connected,
 * Anchored, Broken and Detached. A joint is listed by both chunks that it links, so a lost one has
 * to leave both lists. Hits come in through Break and failed joints through FixedUpdate; both lead
 * to CleanBrokenConnections, which drops what no longer holds and lets UpdateState pick the state.
 * SwitchState turns a state into gravity, sleep, constraints and the kinematic flag.
 */
#include "Scripts/match/fracture/ChunkNode.h"

#include "Engine/render/MeshRenderer.h"

namespace Kestrane {
namespace {

constexpr float ProjectionDistance = 0.001f;  // Metres.
constexpr float ProjectionAngle = 0.1f;       // Degrees.

}  // namespace

void ChunkNode::OnCreate() {
    _rigidBody = &Object().GetOrAddComponent<Rigidbody>();
    _renderer = GetComponent<MeshRenderer>();
    for (MeshCollider* collider : Object().GetComponents<MeshCollider>()) _colliders.emplace_back(collider);
}

void ChunkNode::OnEnable() {
    _rigidBody->constraints = _backupConstraints;
    Show(true);
}

void ChunkNode::OnDisable() {
    // A disabled chunk is frozen in place, and the constraints it had are kept for OnEnable.
    // SetConstraints writes to the same backup meanwhile, so a change made while disabled takes
    // effect on waking.
    if (_rigidBody) _backupConstraints = std::exchange(_rigidBody->constraints, RigidbodyConstraints::FreezeAll);
    Show(false);
}

void ChunkNode::FixedUpdate() {
    // A breaking joint only sets this flag, so no joint is released from within its own OnBreak,
    // and several that break together need one cleanup.
    if (std::exchange(_pendingCleanup, false)) CleanBrokenConnections();
    // By the time OnCollisionEnter runs, the solver has already changed the velocity, so the
    // impact speed is taken from this copy.
    _velocityBeforeStep = _rigidBody->Velocity();
}

void ChunkNode::OnCollisionEnter(const Collision& collision) {
    // Only loose chunks report landings; one that is still held stays silent.
    if (_state != ChunkState::Detached) return;
    // The normal points away from what was met, so a chunk falling onto the ground meets it at minus its downward speed.
    const float speed = -glm::dot(_velocityBeforeStep, collision.normal);
    // Falling at 4 metres per second onto level ground gives 4, while sliding along it gives 0.
    if (speed >= minImpactSpeed) OnStruck(collision.point, speed);
}

void ChunkNode::Show(bool shown) {
    if (_renderer) _renderer->SetEnabled(shown);
    for (const auto& collider : _colliders)
        if (collider) collider->SetEnabled(shown);
}

// A chunk of a sleeping prop can lose an anchor or a neighbour, and must not start to fall unseen.
void ChunkNode::SetConstraints(RigidbodyConstraints constraints) {
    (IsActiveAndEnabled() ? _rigidBody->constraints : _backupConstraints) = constraints;
}

std::span<const Vec3> ChunkNode::LocalVertices() const {
    // Filled on first use. The positions are local, so they stay right when the chunk moves.
    if (_localVertices.empty())
        for (const auto& collider : _colliders)
            for (const Vertex& vertex : collider->GetMesh()->vertices) _localVertices.push_back(vertex.position);
    return _localVertices;
}

float ChunkNode::BoundingVolume() {
    // Zero means not measured yet. The world box of a chunk changes as it turns, so the first
    // result is kept: a box of 2 by 1 by 0.5 gives 1.
    if (_boundingVolume == 0) {
        const Vec3 size = GetCollider().WorldBounds().size;
        _boundingVolume = size.x * size.y * size.z;
    }
    return _boundingVolume;
}

std::vector<Collider*> ChunkNode::CollidersAround(float margin, LayerMask mask) const {
    const Vec3 extents = GetCollider().WorldBounds().Extents();
    // The radius is the largest half-extent plus the margin, so the search is generous: a chunk 4
    // wide and 1 high, with its centre of mass in the middle, also finds colliders up to 1.5 above
    // its top.
    return Physics::OverlapSphere(_rigidBody->WorldCenterOfMass(), std::max({extents.x, extents.y, extents.z}) + margin, mask);
}

bool ChunkNode::IsTouching(const ChunkNode& other, float touchRadius) const {
    const Collider& collider = other.GetCollider();
    const Vec3 centre = collider.WorldBounds().center, reach = collider.WorldBounds().Extents() + touchRadius;
    int touching = 0;
    for (const Vec3& vertex : LocalVertices()) {
        const Vec3 point = Object().TransformPoint(vertex);
        // A cheap box test that spares the exact query for vertices far from the other chunk.
        const bool isNear = glm::all(glm::lessThanEqual(glm::abs(point - centre), reach));
        if (isNear && collider.IsWithin(point, touchRadius) && ++touching == MinTouchingVertices) return true;
    }
    return false;
}

bool ChunkNode::IsConnectedTo(const ChunkNode& other) const {
    return std::ranges::any_of(_connections, [&](const Connection& connection) { return connection.neighbour == &other; });
}

void ChunkNode::ConnectTouchingChunks(float jointBreakForce, float touchRadius) {
    const Bounds& bounds = GetCollider().WorldBounds();
    // Rigid joints start from the chunk's box, grown by touchRadius on each side: a size of 1 with
    // a radius of 0.01 becomes 1.02. Otherwise the wider sphere is used, and every chunk found in
    // it is joined.
    for (const Collider* candidate : rigidJoints
                                         ? Physics::OverlapBounds({bounds.center, bounds.size + 2 * touchRadius}, LayerMask::Everything())
                                         : CollidersAround(touchRadius, LayerMask::Everything())) {
        auto* other = candidate->GetComponent<ChunkNode>();
        // Connect enters the pair in both lists, so when the other chunk's turn comes this skips
        // it and the pair keeps a single joint.
        if (!other || other == this || IsConnectedTo(*other)) continue;
        // Asked in both directions because IsTouching tests only its own chunk's vertices: a large
        // face against a small one may have none of its corners near it.
        if (!rigidJoints || IsTouching(*other, touchRadius) || other->IsTouching(*this, touchRadius)) Connect(*other, jointBreakForce);
    }
    SwitchState(ChunkState::Connected);
}

void ChunkNode::Connect(ChunkNode& other, float breakForce) {
    const Vec3 centre = _rigidBody->WorldCenterOfMass();
    // A rigid joint is pinned halfway between the centres of mass, at 1 for centres at 0 and 2;
    // otherwise it sits at this chunk's own centre.
    const Vec3 pin = rigidJoints ? (centre + other._rigidBody->WorldCenterOfMass()) / 2.0f : centre;
    Joint& joint = Object().AddComponent<FixedJoint>([&](Joint& added) {
        added.SetAnchor(Object().InverseTransformPoint(pin));
        added.SetConnectedBody(other._rigidBody.Get());
        added.breakForce = breakForce;
        // Locked joints are also projected, so that a wall of many chunks keeps its shape instead of settling into its seams.
        added.projection = rigidJoints;
        added.projectionDistance = ProjectionDistance;
        added.projectionAngle = ProjectionAngle;
    });
    joint.OnBreak.Subscribe(this, [this] { _pendingCleanup = true; });
    // Both lists point to the same joint. _maxConnections keeps the highest count reached, by
    // which RemoveAnchor tells a whole chunk from a damaged one.
    for (const auto& [from, to] : {std::pair(this, &other), std::pair(&other, this)}) {
        from->_connections.push_back({to, &joint});
        from->_maxConnections = std::max(from->_maxConnections, from->_connections.size());
    }
}

void ChunkNode::SetJointBreakLimits(float force, float torque) {
    for (const Connection& connection : _connections) {
        if (!connection.joint) continue;
        connection.joint->breakForce = force;
        connection.joint->breakTorque = torque;
    }
}

bool ChunkNode::TryAnchor(LayerMask mask, float touchRadius) {
    std::vector<Collider*> found = CollidersAround(touchRadius, mask);
    // Triggers are not solid, and chunks, this one included, are linked by joints instead.
    std::erase_if(found, [](const Collider* collider) { return collider->IsTrigger() || collider->GetComponent<ChunkNode>(); });
    for (Collider* anchor : found) AddAnchor(anchor);
    return !found.empty();
}

void ChunkNode::AddAnchor(Collider* anchor) {
    _anchors.emplace_back(anchor);
    // Only the first anchor changes the state; further ones just have to be removed too before the
    // chunk is free.
    if (_anchors.size() == 1) SwitchState(ChunkState::Anchored);
}

void ChunkNode::RemoveAnchor(Collider* anchor) {
    if (const auto found = std::ranges::find(_anchors, Ref<Collider>(anchor)); found != _anchors.end()) _anchors.erase(found);
    // Another anchor still holds the chunk, or it had already left the Anchored state.
    if (!_anchors.empty() || _state != ChunkState::Anchored) return;
    // Needed here because SwitchState clears the flag only for Detached, and a Connected or Broken
    // chunk must be able to move.
    _rigidBody->isKinematic = false;
    if (_connections.empty()) return SwitchState(ChunkState::Detached);
    // With 4 of at most 4 connections left the chunk counts as Connected, with 3 as Broken.
    SwitchState(_connections.size() == _maxConnections ? ChunkState::Connected : ChunkState::Broken);
}

void ChunkNode::SwitchState(ChunkState state) {
    // Cleared before UnFreeze wakes the body, so that a loosened chunk can fall.
    if (state == ChunkState::Detached) _rigidBody->isKinematic = false;
    state == ChunkState::Connected || state == ChunkState::Anchored ? Freeze() : UnFreeze();
    if (state == ChunkState::Anchored) _rigidBody->isKinematic = true;
    _state = state;
}

void ChunkNode::UpdateState() {
    // An anchored chunk stays Anchored while it has a connection left; once the last is gone it
    // comes loose, whatever anchors it has.
    if (_connections.empty())
        SwitchState(ChunkState::Detached);
    else if (_state != ChunkState::Anchored)
        SwitchState(ChunkState::Broken);
}

void ChunkNode::Freeze() {
    if (freezeWhenConnected) SetConstraints(RigidbodyConstraints::FreezeAll);
    // With rigid joints a held chunk keeps its weight, which loads the joints; without them it is
    // weightless until UnFreeze.
    _rigidBody->useGravity = rigidJoints;
    _rigidBody->Sleep();
}

void ChunkNode::UnFreeze() {
    SetConstraints(RigidbodyConstraints::None);
    _rigidBody->useGravity = true;
    _rigidBody->WakeUp();
}

void ChunkNode::Break() { Break(Axis::Forward, _rigidBody->WorldCenterOfMass()); }

void ChunkNode::Break(Vec3 force, Vec3 hitPoint) {
    // Read before SwitchState overwrites it, since the last step depends on it.
    const bool wasDetached = _state == ChunkState::Detached;
    // Holds rejects a Detached neighbour, so this must be set before the neighbours clean up.
    SwitchState(ChunkState::Detached);
    // Taken out first, because each neighbour's cleanup reaches back to erase from this chunk's
    // _connections and would otherwise change the list being walked.
    const std::vector<Connection> severed = std::exchange(_connections, {});
    for (const Connection& connection : severed)
        if (connection.joint) connection.joint->Release();
    // A separate loop, so that all joints are released before the first neighbour checks what
    // still holds it.
    for (const Connection& connection : severed)
        if (connection.neighbour) connection.neighbour->CleanBrokenConnections();

    // Applied on every call, also to debris that is hit again, with MinMass as the floor.
    _rigidBody->mass = std::max(_rigidBody->mass * DebrisMassFactor, MinMass);
    // Cells interlock, and feather-light debris between heavy chunks would only jam or jitter.
    _rigidBody->passesBodiesOn = {1u << Object().Layer()};
    // A first break is announced as such; a hit on loose debris counts as an impact, and the
    // infinite speed passes for the loudest.
    wasDetached ? OnStruck(hitPoint, Infinity) : OnBroken(force, hitPoint);
}

bool ChunkNode::Holds(const Connection& connection) const {
    if (!connection.joint || !connection.joint->IsHolding() || !connection.neighbour) return false;
    const ChunkState state = connection.neighbour->_state;
    // Without rigid joints a Broken neighbour no longer holds either, so damage spreads when a
    // chunk next cleans up; with them only a Detached one lets go.
    return state != ChunkState::Detached && (state != ChunkState::Broken || rigidJoints);
}

void ChunkNode::CleanBrokenConnections() {
    const auto dropped = std::ranges::stable_partition(_connections, [this](const Connection& connection) { return Holds(connection); });
    // Copied before the erase, because the range points into _connections itself.
    const std::vector<Connection> lost(dropped.begin(), dropped.end());
    _connections.erase(dropped.begin(), dropped.end());
    for (const auto& [neighbour, joint] : lost) {
        if (joint) joint->Release();
        if (!neighbour) continue;
        // The neighbour drops its own entry for this chunk and only updates its state. It runs no
        // cleanup of its own, so one call goes no further than direct neighbours.
        std::erase_if(neighbour->_connections, [this](const Connection& connection) { return connection.neighbour == this; });
        neighbour->UpdateState();
    }
    UpdateState();
}

}  // namespace Kestrane
