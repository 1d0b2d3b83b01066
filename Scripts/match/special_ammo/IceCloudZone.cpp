/*
 * Keeps a slowing sphere on the ground and tracks the bodies that overlap it. Init places it and
 * subscribes to the match state; each physics step then gathers the bodies touched and hands them
 * to SetBodiesInside, which compares them with the previous list and reports only the changes.
 * Destruction passes an empty list, so whoever is still inside is released.
 */
#include "Scripts/match/special_ammo/IceCloudZone.h"

#include "Scripts/match/characters/Body.h"
#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/characters/CollisionProvider.h"
#include "Scripts/match/flow/GameManager.h"

namespace Kestrane {

void IceCloudZone::Describe(Fields& fields) {
    _depths.Describe(fields);
    fields("turnCountToLive", _turnCountToLive)("vfx", _vfx);
}

void IceCloudZone::Inject(Container& services) { services(_gameManager); }

void IceCloudZone::Init(float posX, float radius, float slowFactor) {
    constexpr float Endless = -1;
    Object().SetPosition({posX, 0, _depths.OfTarget()});
    _radius = radius;
    _slowFactor = slowFactor;
    _playerLayerMask = LayerMask::Of({"Player"});
    if (_vfx) _vfx->Play(AoeVfxId::Frost, Object().Position(), radius, Endless);
    _gameManager->OnStateChanged.Subscribe(this, &IceCloudZone::FollowState);
}

void IceCloudZone::FixedUpdate() {
    std::vector<Ref<Body>> bodies;
    for (const Collider* bone : Physics::OverlapSphere(Object().Position(), _radius, _playerLayerMask)) {
        const auto* zone = CollisionProvider::TryGetCollidableItem<BodyPartHandler>(bone);
        // Several bones of one character can overlap at once, so a body already listed is skipped.
        if (const Ref<Body> body = zone ? zone->GetBody() : nullptr; body && std::ranges::count(bodies, body) == 0) bodies.push_back(body);
    }
    SetBodiesInside(std::move(bodies));
}

void IceCloudZone::SetBodiesInside(std::vector<Ref<Body>> bodies) {
    for (const Ref<Body>& body : bodies)
        if (std::ranges::count(_bodiesInside, body) == 0) body->EnterSlowZone(this, _slowFactor);
    // This list dates from an earlier step, so a reference in it may have become empty since.
    for (const Ref<Body>& body : _bodiesInside)
        if (body && std::ranges::count(bodies, body) == 0) body->ExitSlowZone(this);
    _bodiesInside = std::move(bodies);
}

void IceCloudZone::FollowState(GameState state) {
    // The count rises only on these two states: at 1 the first of them ends the cloud, at 2 the
    // second.
    const bool expired = HasAny(state, GameState::Hiding | GameState::PrepareAiming) && ++_turnsEnded >= _turnCountToLive;
    if (expired || HasAny(state, GameState::Victory | GameState::Defeat)) Object().Destroy();
}

}  // namespace Kestrane
