#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

class Camera;
class RectTransform;
class particleAttractorLinear;

/// Flies particles from a point in the world to a place on the screen, following that place when it moves.
class LifeStealFlyToUiVfx : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    /// Without a target they fly to `uiTarget`, the health bar.
    void Play(Vec3 worldPosition) { Play(worldPosition, _uiTarget.Get()); }
    void Play(Vec3 worldPosition, RectTransform* target);
    void Play(SceneObject* from) { Play(from, _uiTarget.Get()); }
    void Play(SceneObject* from, RectTransform* target);

private:
    void LateUpdate() override;
    void OnDisable() override { _activeUiTarget = nullptr; }
    void OnDestroy() override;
    Camera* WorldCamera() const;
    /// The point in the world, at `targetWorldDepth`, that lies behind the target's centre.
    Vec3 TargetInWorld() const;

    Ref<particleAttractorLinear> _attractor;  ///< The one on this object when not set.
    Ref<Camera> _worldCamera;                 ///< The main camera when not set.
    float _targetWorldDepth = 10;             ///< Metres in front of the camera.
    Ref<RectTransform> _uiTarget;
    Ref<SceneObject> _debugStartTransform;

    Ref<RectTransform> _activeUiTarget;
    Ref<SceneObject> _targetProxy;
};

}  // namespace Kestrane
