/*
 * Bridges the interface and the particle attractor, which chases a scene object. Play moves this
 * object to the start point, places a proxy object behind the screen target and sends the
 * attractor's particles to it. LateUpdate then keeps the proxy in step with the target until this
 * component is disabled.
 */
#include "Scripts/foundation/effects/LifeStealFlyToUiVfx.h"

#include "Engine/render/Camera.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/foundation/effects/ParticleAttractor.h"

namespace Kestrane {

void LifeStealFlyToUiVfx::Describe(Fields& fields) {
    fields("attractor", _attractor)("worldCamera", _worldCamera)("targetWorldDepth", _targetWorldDepth);
    fields("uiTarget", _uiTarget)("debugStartTransform", _debugStartTransform);
}

void LifeStealFlyToUiVfx::DescribeActions(Actions& actions) {
    actions("DebugPlay", [this] { Play(_debugStartTransform.Get()); });
}

Camera* LifeStealFlyToUiVfx::WorldCamera() const { return _worldCamera ? _worldCamera.Get() : Camera::Main(); }

void LifeStealFlyToUiVfx::Play(SceneObject* from, RectTransform* target) {
    if (from) Play(from->Position(), target);
}

void LifeStealFlyToUiVfx::Play(Vec3 worldPosition, RectTransform* target) {
    if (!target) return;
    if (!_attractor) _attractor = GetComponent<particleAttractorLinear>();
    if (!_attractor) return Log::Warning("LifeStealFlyToUiVfx has no particle attractor assigned.");
    if (!WorldCamera()) return Log::Warning("LifeStealFlyToUiVfx has no world camera assigned.");

    Object().SetPosition(worldPosition);
    // A bar that is hidden, or sits on a hidden canvas, still shows where the particles land.
    target->Object().SetActive(true);
    if (Canvas* canvas = target->Object().GetComponentInParent<Canvas>()) canvas->Object().SetActive(true);
    // Set before the proxy is placed, because TargetInWorld reads it.
    _activeUiTarget = target;
    // Created once and reused by later plays; OnDestroy removes it.
    if (!_targetProxy) _targetProxy = &SceneObject::Create("LifeStealFlyToUiVfxTargetProxy");
    _targetProxy->SetPosition(TargetInWorld());
    _attractor->SendParticlesToTarget(_targetProxy.Get());
}

void LifeStealFlyToUiVfx::LateUpdate() {
    if (_activeUiTarget && _targetProxy) _targetProxy->SetPosition(TargetInWorld());
}

void LifeStealFlyToUiVfx::OnDestroy() {
    if (_targetProxy) _targetProxy->Destroy();
}

Vec3 LifeStealFlyToUiVfx::TargetInWorld() const {
    const Vec2 centre = _activeUiTarget->LocalRect().Center();
    const Canvas* canvas = _activeUiTarget->RootCanvas();
    const Camera* camera = WorldCamera();
    // A target on a world canvas already has a world position. The centre of its rectangle is
    // used, so an off-centre pivot does not shift the landing point.
    if (!camera || (canvas && canvas->IsInWorld())) return _activeUiTarget->Object().TransformPoint({centre, 0});
    // The floor keeps the point in front of the camera: a depth of 0 or -3 becomes 0.01.
    return camera->ScreenToWorldPoint({_activeUiTarget->LocalToScreen(centre), std::max(_targetWorldDepth, 0.01f)});
}

}  // namespace Kestrane
