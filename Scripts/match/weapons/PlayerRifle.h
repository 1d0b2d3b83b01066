#pragma once

#include "Scripts/match/weapons/Rifle.h"

namespace Kestrane {

/// The player's rifle: it eases after the aiming drag, fires when the finger lifts, and kicks. The aiming cameras hang below it.
class PlayerRifle : public Rifle {
public:
    void Describe(Fields& fields) override;

    void Rotate(Vec2 delta);
    void SetBounds(Vec2 bounds) { _bounds = bounds; }
    /// Points it straight ahead.
    void Restart() { _euler = _eulerTarget = Vec2(0); }
    /// Loads the player's booster and special ammunition for this match.
    void ApplyBoosters();

    Vec2 AimedAngles() const { return _eulerTarget; }  ///< The pitch and the yaw that it is easing towards, in degrees.
    float Sensitivity() const { return _sensetivity; }

protected:
    void OnCreate() override;
    void OnShoot() override;

private:
    void Update() override;

    float _sensetivity = 1;  ///< Degrees for each canvas unit dragged.
    Vec2 _bounds{0};         ///< Degrees of pitch and of yaw, either way.
    float _recoil = 0;       ///< Degrees added to the pitch, so negative kicks upwards; the yaw jumps by up to as much.

    Vec2 _euler{0}, _eulerTarget{0};
    Ref<SceneObject> _cameraHolder;  ///< Takes the yaw; the rifle pitches inside it.
};

}  // namespace Kestrane
