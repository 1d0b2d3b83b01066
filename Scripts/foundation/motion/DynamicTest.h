#pragma once

#include "Engine/platform/Input.h"
#include "Engine/scene/Tween.h"
#include "Scripts/foundation/motion/SecondOrderDynamics.h"
#include "Scripts/foundation/motion/Spring.h"

namespace Kestrane {

KESTRANE_ENUM(MoveMode, Tween, Spring, Dynamic);

/// A developer's bench for comparing tweens, springs and dynamics: a key throws the target somewhere, and the model follows.
class DynamicTest : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void Update() override;
    void RandomiseTarget();
    void TweenToTarget();
    template <class Position, class Rotation>
    void Follow(Position& movement, Rotation& rotation, Position& scale);

    Ref<SceneObject> _model, _target;
    Key _moveTargetKey = Key::Space;
    Vector3DynamicHandler _movementDynamics, _scaleDynamics;
    QuaternionDynamicHandler _rotationDynamics;
    SpringVector3Handler _movementSpring, _scaleSpring;
    SpringQuaternionHandler _rotationSpring;
    float _movementDuration = 1, _rotationDuration = 1, _scaleDuration = 1;  ///< Seconds.
    Curve _movementCurve, _rotationCurve, _scaleCurve;
    MoveMode _mode = MoveMode::Tween;
    float _positionDistribution = 1;      ///< Metres.
    Vec2 _scaleDistribution{0.5f, 1.5f};  ///< Least and most.
};

}  // namespace Kestrane
