/*
 * Steers the rifle from the look input. Rotate and the recoil in OnShoot move only _eulerTarget,
 * and Update eases _euler after it, with yaw on the holder and pitch on the rifle.
 */
#include "Scripts/match/weapons/PlayerRifle.h"

#include "Engine/core/Random.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/input/InputManager.h"

namespace Kestrane {
namespace {

constexpr float FollowRate = 15;  ///< Per second.

}  // namespace

void PlayerRifle::Describe(Fields& fields) {
    Rifle::Describe(fields);
    fields("_sensetivity", _sensetivity)("_bounds", _bounds)("_recoil", _recoil);
}

void PlayerRifle::OnCreate() {
    Rifle::OnCreate();
    _cameraHolder = &SceneObject::Create("rifle_camera_holder", Object().Parent());
    // The holder takes the rifle's pose before the rifle moves under it, so both start aligned.
    _cameraHolder->SetPositionAndRotation(Object().Position(), Object().Rotation());
    Object().SetParent(_cameraHolder.Get());

    InputManager& input = Object().Services().Get<InputManager>();
    input.OnLook.Subscribe(this, &PlayerRifle::Rotate);
    input.OnLookReleased.Subscribe(this, &PlayerRifle::Shoot);
}

void PlayerRifle::Rotate(Vec2 delta) {
    _eulerTarget = glm::clamp(_eulerTarget + Vec2(-delta.y, delta.x) * _sensetivity, -_bounds, _bounds);
}

void PlayerRifle::Update() {
    // At 60 frames a second this closes a quarter of the gap each frame.
    _euler = Lerp(_euler, _eulerTarget, Time::Delta() * FollowRate);
    Object().SetLocalEuler({_euler.x, 0, 0});
    _cameraHolder->SetLocalEuler({0, _euler.y, 0});
}

void PlayerRifle::OnShoot() {
    Rifle::OnShoot();
    // The bullet has already left, so the kick affects only later aim.
    _eulerTarget += Vec2(_recoil, Random::Range(-std::abs(_recoil), std::abs(_recoil)));
    HapticFeedback::Medium();
}

void PlayerRifle::ApplyBoosters() {
    ApplyBooster(MatchInfo::Current().PlayerBooster);
    ApplySpecialAmmo(MatchInfo::Current().PlayerAmmoType);
}

}  // namespace Kestrane
