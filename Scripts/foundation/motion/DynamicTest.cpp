/*
 * Drives the model towards the target by whichever of three motion methods the mode selects. The
 * dynamics and spring modes seed their handlers once from the model's pose, then step them every
 * frame towards the target's current pose. Tween mode does nothing per frame: its motion starts
 * only when the key moves the target.
 */
#include "Scripts/foundation/motion/DynamicTest.h"

#include "Engine/core/Random.h"

namespace Kestrane {

void DynamicTest::Describe(Fields& fields) {
    fields("model", _model)("target", _target)("moveTargetKey", _moveTargetKey);
    fields("movementDynamics", _movementDynamics)("rotationDynamics", _rotationDynamics)("scaleDynamics", _scaleDynamics);
    fields("movementSpring", _movementSpring)("rotationSpring", _rotationSpring)("scaleSpring", _scaleSpring);
    fields("movementDuration", _movementDuration)("movementCurve", _movementCurve);
    fields("rotationDuration", _rotationDuration)("rotationCurve", _rotationCurve);
    fields("scaleDuration", _scaleDuration)("scaleCurve", _scaleCurve);
    fields("mode", _mode)("positionDistribution", _positionDistribution)("scaleDistribution", _scaleDistribution);
}

void DynamicTest::OnFirstFrame() {
    // Seeding must come before the first `Update`: the dynamics handlers hold an empty optional
    // until `Init` and throw when stepped without it. Only the mode set at this moment is seeded.
    const auto start = [this](auto& movement, auto& rotation, auto& scale) {
        movement.Init(_model->LocalPosition());
        rotation.Init(_model->Rotation());
        scale.Init(_model->LocalScale());
    };
    if (_mode == MoveMode::Dynamic) start(_movementDynamics, _rotationDynamics, _scaleDynamics);
    if (_mode == MoveMode::Spring) start(_movementSpring, _rotationSpring, _scaleSpring);
}

template <class Position, class Rotation>
void DynamicTest::Follow(Position& movement, Rotation& rotation, Position& scale) {
    _model->SetLocalPosition(movement.Update(_target->LocalPosition(), Time::Delta()));
    _model->SetRotation(rotation.Update(_target->Rotation(), Time::Delta()));
    _model->SetLocalScale(scale.Update(_target->LocalScale(), Time::Delta()));
}

void DynamicTest::Update() {
    // The key comes first, so the model heads for the new pose in the same frame.
    if (Input::WasPressed(_moveTargetKey)) RandomiseTarget();
    if (_mode == MoveMode::Dynamic) Follow(_movementDynamics, _rotationDynamics, _scaleDynamics);
    if (_mode == MoveMode::Spring) Follow(_movementSpring, _rotationSpring, _scaleSpring);
}

void DynamicTest::RandomiseTarget() {
    // The offset is from the parent's origin, not from the last position, so repeated presses
    // never make the target wander off.
    _target->SetLocalPosition(Random::InsideUnitSphere() * _positionDistribution);
    _target->SetRotation(Random::Rotation());
    _target->SetLocalScale(Random::Range(_scaleDistribution.x, _scaleDistribution.y));
    if (_mode == MoveMode::Tween) TweenToTarget();
}

void DynamicTest::TweenToTarget() {
    // The tweens take the target's pose as it is now; moving the target later does not redirect
    // them.
    Tween::LocalMove(_model, _target->LocalPosition(), _movementDuration).SetEase(_movementCurve);
    Tween::Rotate(_model, ToEuler(_target->Rotation()), _rotationDuration).SetEase(_rotationCurve);
    Tween::Scale(_model, _target->LocalScale(), _scaleDuration).SetEase(_scaleCurve);
}

}  // namespace Kestrane
