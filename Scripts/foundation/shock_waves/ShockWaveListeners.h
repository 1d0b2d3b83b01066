/*
 * Declares listeners that add their own fields and a ShockImpact to the base, which handles
 * channel, range and delay. The two that animate record the resting colour or position on
 * creation, and their effects start from it or return to it.
 */
#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/shock_waves/ShockWave.h"

namespace Kestrane {

class MeshRenderer;
class Rigidbody;

/// Gives a body an impulse.
class AddForceSWListener : public ShockWaveListener {
public:
    void Describe(Fields& fields) override;

private:
    void ShockImpact(const ShockWaveSourcePreset& wave, float distance) override;

    Ref<Rigidbody> _listenerRigidbody;
    // Zero pushes away from the source; otherwise the length multiplies the impulse.
    Vec3 _pushDirection{0};
};

/// Flashes a renderer's colour.
class ColorShakerSWListener : public ShockWaveListener {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShockImpact(const ShockWaveSourcePreset& wave, float distance) override;

    Ref<MeshRenderer> _meshRenderer;
    float _shakeDuration = 2;  ///< Seconds.
    // Runs over progress 0 to 1; unless it ends at 0, some tint remains.
    Curve _shakeCurve;
    Color _shakeColor{1, 0, 0, 1}, _initialColor;
    Tween _impactTween;
};

/// Knocks a model aside and lets it ring back.
class PositionShakerSWListener : public ShockWaveListener {
public:
    void Describe(Fields& fields) override;

private:
    // Local, so the resting place still holds after the parent moves.
    void OnCreate() override { _initialLocalPosition = _impactedModel->LocalPosition(); }
    void ShockImpact(const ShockWaveSourcePreset& wave, float distance) override;

    Ref<SceneObject> _impactedModel;
    Vec3 _punchDirection{0};
    float _punchDuration = 2;  ///< Seconds.
    int _punchVibrato = 5;
    Curve _punchCurve;
    Vec3 _initialLocalPosition{0};
    Tween _impactTween;
};

}  // namespace Kestrane
