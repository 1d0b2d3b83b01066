/*
 * A source stamps its position into the preset and passes it to the controller, whose event
 * reaches the subscribed listeners. A listener drops waves of another channel or out of range,
 * waits for the wave to travel, and then reacts through ShockImpact. The controller's first frame
 * makes these connections, so its sources and listeners must be in its lists by then.
 */
#include "Scripts/foundation/shock_waves/ShockWave.h"

namespace Kestrane {

void ShockWaveSourcePreset::Describe(Fields& fields) {
    fields("chanel", chanel)("sourceMultiplier", sourceMultiplier)("spreadSpeed", spreadSpeed)("maxRadius", maxRadius)("impactCurve",
                                                                                                                       impactCurve);
}

void ShockWaveController::Describe(Fields& fields) {
    fields("shockWaveSources", _shockWaveSources)("shockWaveListeners", _shockWaveListeners);
}

void ShockWaveController::OnFirstFrame() {
    for (const Ref<ShockWaveSource>& source : _shockWaveSources) source->Init(*this);
    for (const Ref<ShockWaveListener>& listener : _shockWaveListeners) listener->Init(*this);
}

void ShockWaveSource::DescribeActions(Actions& actions) {
    actions("InvokeShock", [this] { InvokeShock(); });
}

void ShockWaveSource::InvokeShock(const Asset<ShockWaveSourcePreset>& preset, Vec3 sourcePosition) {
    // Written before the event goes out, because Receive measures its distance from it.
    preset->sourcePosition = sourcePosition;
    _shockWaveController->InvokeShockWave(preset);
}

void ShockWaveListener::Receive(const Asset<ShockWaveSourcePreset>& wave) {
    // Tested when the wave is sent, not when it arrives.
    if (!IsActive || wave->chanel != _swImpactPreset->chanel) return;
    const float distance = glm::distance(Object().Position(), wave->sourcePosition);
    if (distance <= wave->maxRadius || wave->maxRadius <= 0) StartRoutine(DelayedImpact(wave, distance));
}

// The preset is taken by value, so the coroutine keeps its own share across the wait.
Routine ShockWaveListener::DelayedImpact(Asset<ShockWaveSourcePreset> wave, float distance) {
    // At speed 100, a listener 50 away waits half a second.
    if (wave->spreadSpeed > 0 && wave->maxRadius > 0) co_await Seconds{distance / wave->spreadSpeed};
    ShockImpact(*wave, distance);
}

Vec3 ShockWaveListener::Push(const ShockWaveSourcePreset& wave, float distance, Vec3 direction, Vec3 point) const {
    // A longer direction is not normalized, so its length scales the push.
    if (SqrLength(direction) < 1e-10f) direction = Normalized(point - wave.sourcePosition);
    return direction * (wave.StrengthAt(distance) * _swImpactPreset->impactMultiplier * wave.sourceMultiplier);
}

}  // namespace Kestrane
