/*
 * Carries a duellist's health, its reactions to damage and its switch between animation and
 * ragdoll. A bullet comes in through `OnBulletHit` and a blast through `Hit`; both lower `_hp` in
 * `TakeDamage`, report it through the events and call `FallDown`, which hands the bones to
 * `RagdollController`. The animator, the ragdoll and the bone list exist only after
 * `InitAnimator`, so methods that may run early call it first. `_velocity`, measured by the
 * movement code, carries a walk over into the fall. `Restart` puts health, stance, ragdoll and
 * slow zones back to their starting state.
 */
#include "Scripts/match/characters/Body.h"

#include "Engine/animation/Animator.h"
#include "Engine/core/Format.h"
#include "Engine/core/Random.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/effects/LifeStealFlyToUiVfx.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/match/area_effects/AoeCharacterVfx.h"
#include "Scripts/match/bots/BotConfigs.h"
#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/hud/CombatText.h"
#include "Scripts/match/ports/IBoosters.h"
#include "Scripts/match/ports/ICharacterSkin.h"
#include "Scripts/match/weapons/Bullet.h"
#include "Scripts/match/weapons/Rifle.h"

namespace Kestrane {
namespace {

constexpr float BlastLift = 25;     ///< Newton seconds on each bone, from a TNT blast.
constexpr float FallMomentum = 10;  ///< Newton seconds on each bone for each metre walked in the last frame.

void Start(const Ref<AoeCharacterVfx>& effect) {
    if (!effect) return;
    effect->Object().SetActive(true);
    effect->Play();
}

void Stop(const Ref<AoeCharacterVfx>& effect) {
    if (!effect) return;
    effect->Stop(true);
    effect->Object().SetActive(false);
}

}  // namespace

void Body::Describe(Fields& fields) {
    fields("_angle", _angle)("_head", _head)("_chest", _chest)("_leftShoulder", _leftShoulder)("_leftHand", _leftHand);
    fields("_rightShoulder", _rightShoulder)("_rightHand", _rightHand)("_leftLeg", _leftLeg)("_rightLeg", _rightLeg);
    fields("_leftKnee", _leftKnee)("_rightKnee", _rightKnee)("initialPosition", initialPosition)("_speedMultiplier", _speedMultiplier);
    fields("_frozen", _frozen)("_stateSpeed", _stateSpeed)("_speedBoostEffect", _speedBoostEffect)("_lifeStealVfx", _lifeStealVfx);
    fields("_frostVfxCharacter", _frostVfxCharacter)("_tntVfxCharacter", _tntVfxCharacter)("_riflePivot", _riflePivot);
    fields("_rifleOffset", _rifleOffset)("_rifle", _rifle)("_rifleTransform", _rifleTransform)("offsetPivot", offsetPivot);
    fields("offsetDuration", offsetDuration)("offsetAmount", offsetAmount)("_onHitSound", _onHitSound)("_bounds", _bounds);
    fields("_botHidingConfig", _botHidingConfig);
}

// Neither service has to exist. The listed states cut off the blast and healing effects; frost is
// left alone, as it follows the slow zones.
void Body::Inject(Container& services) {
    services.Optional(_boosterController);
    if (const Ref<GameManager> game = services.Find<GameManager>()) {
        game->OnStateChanged.Subscribe(this, [this](GameState state) {
            if (HasAny(state, GameState::Hiding | GameState::PrepareAiming | GameState::Defeat | GameState::Victory)) StopHitEffects();
        });
    }
}

void Body::OnCreate() { InitAnimator(); }

// `_animator` doubles as the sign that this has run, so the depth and the rifle's place in the
// hand are recorded once, before a fall can change them.
void Body::InitAnimator() {
    if (_animator) return;
    _animator = GetComponent<Animator>();
    _ragdollController.emplace(Object());
    _baseZ = Object().Position().z;
    if (_rifleTransform) _rifleTransformData.emplace(*_rifleTransform, true);
    _bodyParts = {_head, _chest, _leftHand, _leftKnee, _leftLeg, _leftShoulder, _rightHand, _rightKnee, _rightLeg, _rightShoulder};
}

Animator& Body::GetAnimator() {
    InitAnimator();
    return *_animator;
}

void Body::Restart() {
    _direction = _targetDirection = initialPosition.x;
    _height = _targetHeight = initialPosition.y;
    _crawlOffset = 0;
    GetAnimator().Restart();
    // Uses the maximum as it stands now, so `ApplyHealthStats` has to come before `Restart` for a
    // new maximum to be filled.
    _hp = _maxHp;
    OnHealthChanged(_hp, _maxHp, false);
    DisableRagdoll();
    Object().SetPosition(Object().Position() * Vec3(0, 1, 1));
    ClearSlowZones();
}

void Body::ApplySkin(const SkinConfig& skinConfig) {
    if (auto* skin = GetComponent<ICharacterSkin>()) skin->Apply(skinConfig);
}

void Body::ApplyDamageStats(float damage) {
    if (_rifle) _rifle->SetStat(Round(damage));
}

// A bullet of 20 on a zone with a modifier of 1.5 does 30. Blast damage reaches `Hit` as a
// finished number and skips this factor.
int Body::GetDamage(const Bullet& bullet, const BodyPartHandler& zone) const {
    return RoundToInt(zone.damageModifier * float(bullet.Damage()));
}

void Body::OnBulletHit(Rigidbody& bone, Bullet& bullet) {
    BodyPartHandler& zone = TryGetBoyBodyPartHandler(bone);
    const int damage = GetDamage(bullet, zone);
    // Health drops before `OnHitted` goes out, so a listener that asks `IsAlive` gets the state
    // after this hit.
    TakeDamage(zone, damage);
    OnHitted(zone, damage, CombatDamageSource::DirectBullet);
    OnHealthChanged(_hp, _maxHp, false);

    if (bullet.AmmoType() == SpecialAmmoType::Tnt) Start(_tntVfxCharacter);
    if (bullet.AmmoType() == SpecialAmmoType::Healing && _lifeStealVfx) {
        _lifeStealVfx->Object().SetActive(true);
        _lifeStealVfx->Play(Object().Position());
    }
    // Virtual, so a derived body can add its own reaction. `Hit` makes no such call.
    PlayTakeHit();
    FallDown();
}

void Body::OnPredictiveBulletHit(Rigidbody& bone, Bullet& bullet) {
    BodyPartHandler& zone = TryGetBoyBodyPartHandler(bone);
    // The strict comparison agrees with the clamp in `TakeDamage`: 30 damage against 30 health
    // leaves 0, so the body does not survive.
    OnPredictiveHitted(zone, bullet, GetDamage(bullet, zone) < _hp);
}

void Body::Hit(BodyPartHandler& zone, int damage, CombatDamageSource source) {
    MoveRelease(0);
    TakeDamage(zone, damage);
    OnHealthChanged(_hp, _maxHp, false);

    // False when the body already lies as a ragdoll or is frozen. The health is lost all the same,
    // but `OnHitted` then stays silent.
    const bool fell = FallDown();
    if (source == CombatDamageSource::AoeInstant) {
        Start(_tntVfxCharacter);
        // Has to follow `FallDown`, because the force is dropped while the ragdoll is off.
        ApplyRagdollForce(Axis::Up * BlastLift);
    }
    if (fell) OnHitted(zone, damage, source);
}

void Body::TakeDamage(const BodyPartHandler& zone, int damage) {
    CombatTextManager::Show(zone.Object().Position(), std::to_string(damage), true);
    // With 25 health, 40 damage leaves 0 rather than -15, though the text above shows the full 40.
    _hp = Clamp(_hp - damage, 0, _maxHp);
}

bool Body::FallDown() {
    if (!SetRagdollActive(true)) return false;
    PlaySound(_onHitSound, Object().Position());
    if (auto* skin = GetComponent<ICharacterSkin>()) skin->PlayPain();
    return true;
}

// Skips the combat text, the pain sound and `OnHitted`; listeners learn of the death through
// `OnHealthChanged`.
void Body::Kill() {
    _hp = 0;
    OnHealthChanged(0, _maxHp, false);
    SetRagdollActive(true);
}

int Body::RestoreHealth(int amount, bool animate) {
    // Restores no more than is missing: at 90 of 100, an amount of 25 becomes 10. The outer `max`
    // turns a negative amount, or health above a lowered maximum, into 0.
    amount = std::max(0, std::min(amount, _maxHp - _hp));
    _hp += amount;
    if (amount > 0) {
        Combat().ReportHealing(amount);
        CombatTextManager::Show(Object().Position(), Format("+{0}", amount), true);
    }
    OnHealthChanged(_hp, _maxHp, animate);
    return amount;
}

MatchCombatStats& Body::Combat() const { return MatchInfo::Current().BotCombat; }

BodyPartHandler& Body::TryGetBoyBodyPartHandler(Rigidbody& bone) {
    auto* zone = bone.GetComponent<BodyPartHandler>();
    if (!zone) throw std::runtime_error("BodyPartHandler not found on " + bone.Name());
    return *zone;
}

Rigidbody& Body::GetRandomBodyPart() { return *Random::Pick(BodyParts()); }

const std::vector<Ref<Rigidbody>>& Body::BodyParts() {
    InitAnimator();
    return _bodyParts;
}

void Body::PlayTakeHit() { GetAnimator().SetTrigger("TakeHit"); }

void Body::PlayVictory() { GetAnimator().SetTrigger("Victory"); }

bool Body::SetRagdollActive(bool active) {
    InitAnimator();
    if (_frozen || RagdollActive() == active) return false;
    // Under the body rather than loose in the scene, so that it leaves the stage with its owner.
    if (active && _rifleTransform) _rifleTransform->SetParent(&Object());
    _ragdollController->SetActive(active);
    if (active) {
        HapticFeedback::Medium();
        // 0.05 metres walked in the last frame give each bone 0.5 newton seconds. A body that
        // stood still gets no push, since the controller ignores tiny forces. This must come after
        // the activation, which zeroes the velocities.
        _ragdollController->AddForce(_velocity * FallMomentum, ForceMode::Impulse);
    }
    return true;
}

void Body::DisableRagdoll() {
    // Also runs `InitAnimator`, which the next line relies on.
    SetRagdollActive(false);
    _animator->ResetTrigger("TakeHit");  // The fall has shown the hit; it must not flinch on getting up.
    if (_rifleTransformData) _rifleTransformData->Revert();
}

void Body::ApplyRagdollForce(Vec3 force) {
    if (!RagdollActive() || Time::Now() < _ragdollForceLockedUntil) return;
    // Set only when a force goes through, so a refused push does not extend the lock.
    _ragdollForceLockedUntil = Time::Now() + RagdollForceCooldown;
    _ragdollController->AddForce(force, ForceMode::Impulse);
}

void Body::StopHitEffects() {
    Stop(_tntVfxCharacter);
    if (_lifeStealVfx) _lifeStealVfx->Object().SetActive(false);
}

void Body::UpdateFrost() { _activeSlowSources.empty() ? Stop(_frostVfxCharacter) : Start(_frostVfxCharacter); }

}  // namespace Kestrane
