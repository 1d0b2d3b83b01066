#pragma once

#include <span>

#include "Scripts/foundation/types/CombatTypes.h"
#include "Scripts/foundation/types/LoadoutTypes.h"
#include "Scripts/match/characters/RagdollController.h"

namespace Kestrane {

class Animator;
class AoeCharacterVfx;
class AudioClipExtended;
class BodyPartHandler;
class BotHidingConfig;
class Bullet;
class IBoosters;
class LifeStealFlyToUiVfx;
struct MatchCombatStats;
class Rifle;
class SkinConfig;

/// A stance: turned to a side (-1 or 1) or not (0), at a height from 0.25 (prone) to 1 (standing).
struct BodyPose {
    int direction = 0;
    float height = 1;
};

/// A duellist: ten hit bones, health, and a figure that walks along x by root motion and falls as a ragdoll when it is hit.
/// Overrides of its virtual methods call the base first.
class Body : public Component {
public:
    static constexpr float RagdollForceCooldown = 1;  ///< Scaled seconds.

    Event<BodyPartHandler&, int, CombatDamageSource> OnHitted;  ///< With the full damage, even when less health was left.
    Event<BodyPartHandler&, Bullet&, bool> OnPredictiveHitted;  ///< A bullet is about to hit; whether the body will survive it.
    Event<int, int, bool> OnHealthChanged;                      ///< Health, its maximum, and whether to animate.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Finds the animator and the bones, once. It runs by itself when needed, also on a body that has never been active.
    void InitAnimator();
    Animator& GetAnimator();
    /// Full health, the initial pose, x at 0, no ragdoll and no slow zones.
    virtual void Restart();
    virtual void ApplySkin(const SkinConfig& skinConfig);

    // Health and damage: Body.cpp

    int Health() const { return _hp; }
    bool IsAlive() const { return _hp > 0; }
    /// Takes this match's health and damage through the two methods below.
    virtual void SetCurrentStats() {}
    void ApplyHealthStats(float newMaxHp) { _maxHp = RoundToInt(newMaxHp); }  ///< `Restart` fills health up to it.
    void ApplyDamageStats(float damage);

    int GetDamage(const Bullet& bullet, const BodyPartHandler& zone) const;
    void OnBulletHit(Rigidbody& bone, Bullet& bullet);
    void OnPredictiveBulletHit(Rigidbody& bone, Bullet& bullet);
    /// Damage from a blast. It raises `OnHitted` only when it is what knocks the body down.
    void Hit(BodyPartHandler& zone, int damage, CombatDamageSource source);
    void Kill();
    /// Both return how much was restored. `percent` is a share, 0..1, of the maximum.
    int RestoreHealth(int amount, bool animate);
    int AddHealth(float percent, bool animate) { return RestoreHealth(RoundToInt(Clamp01(percent) * float(_maxHp)), animate); }

    /// Throws when the bone has no zone.
    static BodyPartHandler& TryGetBoyBodyPartHandler(Rigidbody& bone);
    Rigidbody& GetRandomBodyPart();
    const std::vector<Ref<Rigidbody>>& BodyParts();
    Rigidbody& Head() const { return *_head; }
    Rigidbody& Chest() const { return *_chest; }

    virtual void PlayTakeHit();
    virtual void PlayVictory();

    bool RagdollActive() const { return _ragdollController && _ragdollController->Active(); }
    /// Whether that changed anything. A frozen body never switches.
    bool SetRagdollActive(bool active);
    /// Stands the body up and puts the rifle back in its hand.
    void DisableRagdoll();
    /// An impulse on every bone of a ragdoll, at most once in `RagdollForceCooldown`.
    void ApplyRagdollForce(Vec3 force);

    // Movement: BodyMovement.cpp

    /// x is sideways and sets the pace too; y is the height, as a stick's -1..1 with `format`, and otherwise as it stands.
    void Move(Vec2 move, bool format = true);
    /// Stops walking and keeps the stance: at once for a duration of 0, and otherwise easing out at `_stateSpeed`.
    void MoveRelease(float duration = 0.5f);
    /// Jumps to a pose; the bones are in place when it returns.
    void SetPose(int direction, float height);
    void SetRotation(int direction);
    static std::span<const BodyPose> GetAvailablePoses();
    static std::span<const int> GetPoseIndicesForMovingCover();
    float CurrentHeight();
    int CurrentDirectionInt();
    Vec3 GetLocomotionVelocity() const;  ///< Metres a second, over the last frame.

    /// Raises or lowers the rifle.
    virtual void SetAiming(bool on);
    void SetSpeedMultiplier(float factor) { _speedMultiplier = factor; }
    /// Any slow motion freezes the body outright.
    void SetTimeScale(float value);
    void ApplySpeedBooster(BoosterType booster);
    /// The slowest of the zones that the body is in counts.
    void EnterSlowZone(const Owner& source, float slowFactor);
    void ExitSlowZone(const Owner& source);
    void ClearSlowZones();
    float SlowMultiplier() const;

    Vec2 MoveBounds() const { return _bounds; }  ///< The least and the greatest world x.
    void SetBounds(Vec2 bounds) { _bounds = bounds; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    /// The counters of this body's side.
    virtual MatchCombatStats& Combat() const;

    Ref<Rifle> _rifle;
    Asset<BotHidingConfig> _botHidingConfig;
    float _speedMultiplier = 1;  ///< On the walking pace.
    bool _isAiming = false;      ///< While set, the body does not turn with its direction.

private:
    void TakeDamage(const BodyPartHandler& zone, int damage);
    bool FallDown();
    void StopHitEffects();
    void UpdateStance();
    void ApplyAnimatorSpeed();
    void ClampPosition();
    void UpdateFrost();

    float _angle = 0;  ///< Degrees of yaw when not turned to a side.
    Ref<Rigidbody> _head, _leftShoulder, _leftHand, _rightShoulder, _rightHand, _leftLeg, _rightLeg, _leftKnee, _rightKnee, _chest;
    Vec2 initialPosition{0, 1};  ///< The direction and height after `Restart`.
    bool _frozen = false;        ///< A dummy that only takes poses.
    float _stateSpeed = 5;       ///< Rate, per second, at which the pace follows the input.
    Ref<SceneObject> _speedBoostEffect;
    Ref<AoeCharacterVfx> _frostVfxCharacter, _tntVfxCharacter;
    Ref<LifeStealFlyToUiVfx> _lifeStealVfx;
    Ref<SceneObject> _riflePivot;
    Vec3 _rifleOffset{0, 0, 1};        ///< Metres from the body to `_riflePivot`.
    Ref<SceneObject> _rifleTransform;  ///< The rifle's model, which drops from the hand in a fall.
    Ref<SceneObject> offsetPivot;      ///< Shifted forward while crawling; the body itself when empty.
    float offsetDuration = 0.25f;      ///< Seconds.
    float offsetAmount = 0.5f;         ///< Metres.
    Asset<AudioClipExtended> _onHitSound;
    Vec2 _bounds{-8, 8};

    Ref<IBoosters> _boosterController;
    Ref<Animator> _animator;
    std::optional<RagdollController> _ragdollController;
    std::optional<TransformData> _rifleTransformData;
    std::vector<Ref<Rigidbody>> _bodyParts;

    int _hp = 0, _maxHp = 100;
    float _ragdollForceLockedUntil = -1;

    float _height = 1, _targetHeight = 1;
    float _direction = 0, _targetDirection = 0;
    float _animatorSpeed = 1, _targetAnimatorSpeed = 0;
    float _idleTime = 1;  ///< Seconds without sideways input.
    float _timeScale = 1, _boosterSpeedMultiplier = 1;
    OrderedMap<Owner, float> _activeSlowSources;
    float _baseZ = 0;
    float _crawlOffset = 0;  ///< Metres of `offsetAmount` applied so far.
    Vec3 _prevPosition{0};
    Vec3 _velocity{0};  ///< Metres in the last frame.
};

}  // namespace Kestrane
