#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class Bullet;
class VirtualCamera;

/// Rides along with a decisive bullet in slow motion, swinging from behind it over the covers to its side, where nothing hides the
/// hit. Afterwards it eases time back to normal.
class BulletCamera : public Component {
public:
    Event<float> OnTimeScaleChanged;  ///< The scale that the game should run at.

    void Describe(Fields& fields) override;

    bool IsOn() const;
    /// `onMissed` runs when the camera is still on after its duration, because the expected hit never came.
    void Follow(Bullet& bullet, Vec3 target, Tween::Callback onMissed);
    void SwitchOff();
    /// Switches off and puts time back to normal at once.
    void Cancel();

private:
    void LateUpdate() override;

    Ref<VirtualCamera> _camera;
    float _bulletCameraDuration = 0.25f;  ///< Scaled seconds for which the bullet is slowed. It needs up to 0.8 to arrive.
    float _timeScale = 0.4f;
    float _recoveryDuration = 2;  ///< Unscaled seconds.
    /// Metres from the bullet at the start, the point that the swing bends towards, and at the hit; x towards the level's middle.
    std::array<Vec3, 3> _swing{};

    Vec3 _start{0}, _target{0};
    Tween _timeTween;
};

}  // namespace Kestrane
