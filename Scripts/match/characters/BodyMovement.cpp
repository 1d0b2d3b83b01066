/*
 * Turns input, poses and speed effects into animator parameters, and keeps the figure on its line.
 * `Move` sets targets, `Update` eases height, direction and pace towards them, and
 * `ApplyAnimatorSpeed` combines the pace with slow zones, booster and time scale. The walk itself
 * comes from root motion, which `Update` clamps to the bounds and then measures as `_velocity`.
 * `SetPose` skips the easing by writing the animator directly.
 */
#include "Engine/animation/Animator.h"
#include "Engine/scene/Tween.h"
#include "Scripts/match/bots/BotConfigs.h"
#include "Scripts/match/characters/Body.h"
#include "Scripts/match/ports/IBoosters.h"

namespace Kestrane {
namespace {

constexpr float DeadZone = 0.125f;  ///< Of sideways input.
constexpr float ProneHeight = 0.25f;
constexpr float SecondsPerHeight = 1.5f;  ///< To change the height by 1.
constexpr float DirectionRate = 5;        ///< Per second.
constexpr float TurnRate = 10;            ///< Per second.
constexpr float IdleDelay = 0.1f;         ///< Seconds without sideways input before the body faces front.
constexpr float AimRaiseSeconds = 0.25f;

constexpr BodyPose Poses[] = {{0, 1}, {1, 1}, {-1, 1}, {1, 0.75f}, {-1, 0.75f}, {1, 0.5f}, {-1, 0.5f}, {1, 0.25f}, {-1, 0.25f}};
// Indices into `Poses`: upright, turned to 1 and to -1. Reordering that table changes what they
// select.
constexpr int MovingCoverPoses[] = {1, 2};

// Quarter steps: 0.6 becomes 2.4, then 2, then 0.5. A result of 0, as from 0.1, is raised to 0.25.
float SnapHeight(float height) { return Clamp(Round(4 * height) / 4, ProneHeight, 1); }

}  // namespace

std::span<const BodyPose> Body::GetAvailablePoses() { return Poses; }

std::span<const int> Body::GetPoseIndicesForMovingCover() { return MovingCoverPoses; }

void Body::Move(Vec2 move, bool format) {
    // Full sideways input gives a pace of 2, half gives 1. The dead zone below affects the turn,
    // not this pace.
    _targetAnimatorSpeed = std::abs(2 * move.x);
    _targetHeight = SnapHeight(format ? (move.y + 1) * 0.5f : move.y);
    _targetDirection = std::abs(move.x) > DeadZone ? Sign(move.x) : 0;
}

void Body::MoveRelease(float duration) {
    _targetAnimatorSpeed = 0;
    if (duration <= 0) _animatorSpeed = 0;
    ApplyAnimatorSpeed();
}

void Body::SetPose(int direction, float height) {
    Animator& animator = GetAnimator();
    // With a config that is disabled, the stance fields stay as they were and an unturned pose
    // plays `base_pose`.
    const bool keepsPose = !_botHidingConfig || _botHidingConfig->isEnabled;
    animator.SetInteger("DirectionInt", direction);
    animator.SetFloat("Direction", float(direction));
    if (keepsPose) {
        _height = _targetHeight = SnapHeight(height);
        _direction = _targetDirection = float(direction);
        // 1 is already past `IdleDelay`, so an unturned pose counts as idle at once.
        _idleTime = direction == 0 ? 1 : 0;
    }
    const bool blended = keepsPose || direction != 0;
    if (blended) animator.SetFloat("Height", SnapHeight(height));
    animator.Play(blended ? "Blend Tree" : "base_pose");
    animator.Evaluate();
    SetRotation(direction);
}

void Body::SetRotation(int direction) {
    // With `_angle` at 0, direction 1 gives a yaw of -90 and -1 gives 90.
    Object().SetRotation(Euler(0, _angle - 90 * float(direction), 0));
    if (_frozen) GetAnimator().SetSpeed(0);
}

float Body::CurrentHeight() { return GetAnimator().GetFloat("Height"); }

int Body::CurrentDirectionInt() { return GetAnimator().GetInteger("DirectionInt"); }

Vec3 Body::GetLocomotionVelocity() const { return Time::Delta() < 1e-6f ? Vec3(0) : _velocity / Time::Delta(); }

void Body::SetAiming(bool on) {
    _isAiming = on;
    GetAnimator().SetBool("Aiming", on);
    if (on)
        Tween::Value(this, 0, 1, AimRaiseSeconds,
                     [this](float weight) { _animator->SetLayerWeight(_animator->FindLayer("UpperBody"), weight); });
    if (_riflePivot) _riflePivot->SetPosition(Object().Position() + _rifleOffset);
}

void Body::SetTimeScale(float value) {
    _timeScale = value < 1 ? 0 : value;
    ApplyAnimatorSpeed();
}

void Body::ApplySpeedBooster(BoosterType booster) {
    // Any other booster puts the multiplier back to 1 and hides the effect.
    const bool boosted = booster == BoosterType::SpeedBoost && _boosterController;
    _boosterSpeedMultiplier = boosted ? _boosterController->GetSpeedMultiplier() : 1;
    if (_speedBoostEffect) _speedBoostEffect->SetActive(boosted);
}

void Body::EnterSlowZone(const Owner& source, float slowFactor) {
    const bool first = _activeSlowSources.empty();
    _activeSlowSources[source] = slowFactor;
    // Only the first zone starts the effect, so entering an overlapping one does not play it
    // again.
    if (first) UpdateFrost();
}

void Body::ExitSlowZone(const Owner& source) {
    _activeSlowSources.Erase(source);
    if (_activeSlowSources.empty()) UpdateFrost();
}

void Body::ClearSlowZones() {
    _activeSlowSources.clear();
    UpdateFrost();
}

float Body::SlowMultiplier() const {
    // Factors do not multiply: 0.7 and 0.4 together give 0.4. Starting at 1 keeps a larger factor
    // from speeding the body up.
    float slowest = 1;
    for (const auto& [source, factor] : _activeSlowSources) slowest = std::min(slowest, factor);
    return slowest;
}

void Body::OnEnable() {
    // Otherwise the first `Update` would count the distance from an old position as movement.
    _prevPosition = Object().Position();
    MoveRelease(0);
}

void Body::Update() {
    const float seconds = Time::Delta() * _timeScale;
    UpdateStance();
    _animatorSpeed = Lerp(_animatorSpeed, _isAiming ? 1 : _targetAnimatorSpeed, seconds * _stateSpeed);
    ApplyAnimatorSpeed();

    if (!RagdollActive()) {
        ClampPosition();
        const float yaw = _angle - (_isAiming ? 0 : 90 * _targetDirection);
        Object().SetRotation(Slerp(Object().Rotation(), Euler(0, yaw, 0), Clamp01(seconds * TurnRate)));
    }
    // Measured after the clamp, so pushing against a bound gives no speed along x.
    _velocity = Object().Position() - _prevPosition;
    _prevPosition = Object().Position();
}

void Body::UpdateStance() {
    const float seconds = Time::Delta() * _timeScale;
    // From 1 to 0.25 takes 1.125 seconds unboosted; a multiplier of 1.5 cuts that to 0.75.
    _height = MoveTowards(_height, _targetHeight, seconds / SecondsPerHeight * _boosterSpeedMultiplier);
    _direction = Lerp(_direction, _targetDirection, seconds * DirectionRate);
    _idleTime = _targetDirection == 0 ? _idleTime + Time::Delta() : 0;

    _animator->SetFloat("Height", _height);
    _animator->SetFloat("Direction", _direction);
    // The side is held for `IdleDelay` after input ends, so a quick change of side does not flash
    // the front-facing state.
    _animator->SetFloat("DirectionInt", _idleTime > IdleDelay ? 0 : Sign(_direction));
}

void Body::ApplyAnimatorSpeed() {
    if (_frozen || _timeScale == 0) return GetAnimator().SetSpeed(0);
    // Scales the whole playback: a zone's 0.5 and a booster's 1.5 give 0.75. `_speedMultiplier`
    // affects only the parameter below.
    GetAnimator().SetSpeed(SlowMultiplier() * _boosterSpeedMultiplier);
    _animator->SetFloat("Speed", _timeScale * _animatorSpeed * _speedMultiplier);
}

void Body::ClampPosition() {
    const Vec3 position = Object().Position();
    Object().SetPosition({Clamp(position.x, _bounds.x, _bounds.y), position.y, _baseZ});
}

void Body::LateUpdate() {
    // The exact comparison works because `SnapHeight` clamps to this same constant.
    const bool crawling = _targetHeight == ProneHeight && _height <= 0.5f;
    const float offset = MoveTowards(_crawlOffset, crawling ? offsetAmount : 0, Time::Delta() * offsetAmount / offsetDuration);
    if (offset == _crawlOffset) return;
    SceneObject& pivot = offsetPivot ? *offsetPivot : Object();
    // Moves by the change alone: going from 0.1 to 0.14 shifts the pivot by 0.04, as the rest is
    // already in its position.
    pivot.SetPosition(pivot.Position() + pivot.Forward() * (offset - std::exchange(_crawlOffset, offset)));
}

}  // namespace Kestrane
