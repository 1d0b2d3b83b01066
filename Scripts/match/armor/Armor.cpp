/*
 * Turns the first hit on a plate into its fall, while the chunks it held stay sheltered a moment
 * longer. At the first frame each chunk it anchors gets a ChunkShield bound to it, which reports
 * shelter while the plate shields or its own override is on. Hit then removes the anchors, loosens
 * plate and bolts, plays the effects and throws the pieces, in that order.
 */
#include "Scripts/match/armor/Armor.h"

#include "Engine/scene/Tween.h"
#include "Scripts/match/levels/LevelController.h"

namespace Kestrane {
namespace {

constexpr float PlateImpulse = 50;  ///< Newton-seconds, along its forward axis.
constexpr float BoltImpulse = 10;   ///< Newton-seconds, away from the hit.
constexpr float BoltLifetime = 3;   ///< Seconds.

SceneObject* SideOf(const SceneObject& object) {
    const auto* side = object.GetComponentInParent<LevelSide>();
    return side ? &side->Object() : nullptr;
}

}  // namespace

void Armor::Describe(Fields& fields) {
    ChunkAnchor::Describe(fields);
    fields("bulletHitVFX", _bulletHitVFX)("hitVFX", _hitVFX)("hitSFX", _hitSFX)("backBolts", _backBolts);
    fields("keepShieldedDuration", _keepShieldedDuration);
}

void Armor::OnCreate() {
    ChunkAnchor::OnCreate();
    _rigidbody = GetComponent<Rigidbody>();
}

void Armor::OnFirstFrame() {
    ChunkAnchor::OnFirstFrame();
    for (const auto& chunk : AnchoredChunks())
        if (chunk) _shields.emplace_back(&chunk->Object().GetOrAddComponent<ChunkShield>())->Bind(*this);
}

void Armor::Hit(Vec3 point, Vec3) {
    RemoveAnchors();
    // The exchange lets only the first hit loosen and throw the plate; later ones still play the
    // effects.
    const bool wasShielding = std::exchange(_shielding, false);
    if (wasShielding) ComeLoose();
    PlayEffects(point);
    // Has to follow ComeLoose, since a kinematic body does not respond to forces.
    if (wasShielding) Throw(point);
}

void Armor::ComeLoose() {
    // `_shielding` is already false here, so from now on the override alone shelters the chunks.
    for (const auto& shield : _shields)
        if (shield) shield->KeepShielded(_keepShieldedDuration);
    SceneObject* side = SideOf(Object());
    if (side) Object().SetParent(side);  // off its cover, which may ride a rail
    ResetVisionOwnership(Object());
    _rigidbody->isKinematic = false;
    for (const auto& bolt : _backBolts) {
        if (!bolt) continue;
        if (side) bolt->Object().SetParent(side);
        bolt->isKinematic = false;
        Tween::Delay(bolt, BoltLifetime, [bolt] { bolt->Object().Destroy(); });
    }
}

void Armor::PlayEffects(Vec3 point) {
    if (_bulletHitVFX) _bulletHitVFX->Object().SetPosition(point);
    for (const auto& effect : {_bulletHitVFX, _hitVFX}) {
        if (!effect) continue;
        effect->Object().SetActive(true);
        effect->Play();
    }
    PlaySound(_hitSFX);
}

void Armor::Throw(Vec3 point) {
    _rigidbody->AddForce(Object().Forward() * PlateImpulse, ForceMode::Impulse);
    // A bolt one metre to the right of the hit is pushed right with 10 newton-seconds; normalizing
    // keeps the push equal at two metres.
    for (const auto& bolt : _backBolts)
        if (bolt) bolt->AddForce(Normalized(bolt->Position() - point) * BoltImpulse, ForceMode::Impulse);
}

void Armor::ResetVisionOwnership(SceneObject& root) {
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(Inactive::Include))
        renderer->properties.objectBit = RenderProperties{}.objectBit;
}

void ChunkShield::KeepShielded(float duration) {
    // A disabled shield starts no shelter, and one disabled midway loses it in OnDisable.
    if (IsActiveAndEnabled()) StartRoutine(Shelter(duration));
}

Routine ChunkShield::Shelter(float duration) {
    _shieldedOverride = true;
    co_await Seconds{duration};
    _shieldedOverride = false;
}

}  // namespace Kestrane
