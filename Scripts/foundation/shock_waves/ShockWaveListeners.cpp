/*
 * Three reactions to a wave that has arrived: an impulse, a colour flash and a punch of a model's
 * position. The two animated ones hold on to their tween and complete it before the next starts,
 * so two waves never drive the same listener's animation at once.
 */
#include "Scripts/foundation/shock_waves/ShockWaveListeners.h"

#include "Engine/physics/Rigidbody.h"
#include "Engine/render/MeshRenderer.h"

namespace Kestrane {

void AddForceSWListener::Describe(Fields& fields) {
    // The base fields must be described too, or the impact preset and IsActive would be left out.
    ShockWaveListener::Describe(fields);
    fields("listenerRigidbody", _listenerRigidbody)("pushDirection", _pushDirection);
}

void AddForceSWListener::ShockImpact(const ShockWaveSourcePreset& wave, float distance) {
    _listenerRigidbody->AddForce(Push(wave, distance, _pushDirection, Object().Position()), ForceMode::Impulse);
}

void ColorShakerSWListener::Describe(Fields& fields) {
    ShockWaveListener::Describe(fields);
    fields("meshRenderer", _meshRenderer)("shakeDuration", _shakeDuration)("shakeCurve", _shakeCurve)("shakeColor", _shakeColor);
}

void ColorShakerSWListener::OnCreate() { _initialColor = _meshRenderer->properties.color; }

void ColorShakerSWListener::ShockImpact(const ShockWaveSourcePreset& wave, float distance) {
    _impactTween.Complete();
    // Strength is worked out now and captured as a number, so the tween does not refer to the wave
    // later. Strength 0.8 at a curve value of 0.5 blends 40% towards the shake colour.
    _impactTween = Tween::Value(this, 0, 1, _shakeDuration, [this, strength = wave.StrengthAt(distance)](float progress) {
        _meshRenderer->properties.color = Lerp(_initialColor, _shakeColor, _shakeCurve.Evaluate(progress) * strength);
    });
}

void PositionShakerSWListener::Describe(Fields& fields) {
    ShockWaveListener::Describe(fields);
    fields("impactedModel", _impactedModel)("punchDirection", _punchDirection)("punchDuration", _punchDuration);
    fields("punchVibrato", _punchVibrato)("punchCurve", _punchCurve);
}

void PositionShakerSWListener::ShockImpact(const ShockWaveSourcePreset& wave, float distance) {
    _impactTween.Complete();
    const Vec3 punch = Push(wave, distance, _punchDirection, _impactedModel->Position());
    // A wave without force leaves the model's other tweens running.
    if (punch == Vec3{0}) return;
    Tween::CompleteAll(_impactedModel);
    _impactTween =
        Tween::PunchPosition(_impactedModel, punch, _punchDuration, _punchVibrato).SetEase(_punchCurve).LinkTo(this).OnComplete([this] {
            // Puts the model exactly back, so that repeated punches cannot add up to a drift.
            _impactedModel->SetLocalPosition(_initialLocalPosition);
        });
}

}  // namespace Kestrane
