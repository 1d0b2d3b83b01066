/*
 * Runs the slow-motion shot of a bullet: `Follow` starts it, `LateUpdate` moves the camera by the
 * bullet's progress along z, and `SwitchOff` or `Cancel` ends it. Time scale leaves through the
 * event and is not set here.
 */
#include "Scripts/match/cameras/BulletCamera.h"

#include "Engine/animation/VirtualCamera.h"
#include "Scripts/match/weapons/Bullet.h"

namespace Kestrane {

void BulletCamera::Describe(Fields& fields) {
    fields("_camera", _camera)("_bulletCameraDuration", _bulletCameraDuration)("_timeScale", _timeScale)("_recoveryDuration",
                                                                                                         _recoveryDuration);
    fields("_swing", _swing);
}

bool BulletCamera::IsOn() const { return _camera->Object().IsActiveSelf(); }

void BulletCamera::Follow(Bullet& bullet, Vec3 target, Tween::Callback onMissed) {
    bullet.Interpolation(true);
    _start = bullet.Object().Position();
    _target = target;
    _camera->follow = _camera->lookAt = &bullet.Object();
    _camera->Object().SetActive(true);
    // A recovery from an earlier shot may still be running and would raise the scale again.
    _timeTween.Kill();
    OnTimeScaleChanged(_timeScale);

    Tween::Delay(this, _bulletCameraDuration, [this, slowed = Ref(&bullet), onMissed] {
        if (slowed) slowed->Interpolation(false);
        // After a hit has switched the camera off, the delay still fires but reports no miss.
        if (IsOn()) onMissed();
        SwitchOff();
    });
}

void BulletCamera::LateUpdate() {
    if (!_camera->follow) return;
    const float t = SmoothStep(InverseLerp(_start.z, _target.z, _camera->follow->Position().z));
    // Nested blends make a quadratic curve: halfway, the three points weigh 0.25, 0.5 and 0.25.
    const Vec3 offset = Lerp(Lerp(_swing[0], _swing[1], t), Lerp(_swing[1], _swing[2], t), t);
    _camera->followOffset = offset * Vec3(-Sign(_target.x), 1, 1);
}

void BulletCamera::SwitchOff() {
    if (!IsOn()) return;
    _camera->Object().SetActive(false);
    _camera->follow = _camera->lookAt = nullptr;
    _timeTween = Tween::Value(this, Time::Scale(), 1, _recoveryDuration, [this](float scale) { OnTimeScaleChanged(scale); }).SetUnscaled();
}

void BulletCamera::Cancel() {
    SwitchOff();
    // `SwitchOff` may just have started a recovery, so the tween is killed after it.
    _timeTween.Kill();
    OnTimeScaleChanged(1);
}

}  // namespace Kestrane
