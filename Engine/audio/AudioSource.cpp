/*
 * Plays clips from scene objects and times them on the unscaled clock. `Play` only subscribes to
 * the effects phase; the first `Advance` starts a voice, and later ones count the time, refresh
 * the voice and stop at the clip's end. A sound therefore ends on time even when the device had no
 * voice to give. Enabled listeners share one list, and the last in it does the hearing.
 */
#include "Engine/audio/AudioSource.h"

#include "Engine/scene/Frame.h"

namespace Kestrane {
namespace {

constexpr float DeviceLag = 0.1f;  ///< Seconds that a finished sound keeps its voice, as the device runs behind the game's clock.

struct Listeners {
    std::vector<AudioListener*> enabled;
};

Vec3 FromListener(Vec3 point) {
    const auto& listeners = AppOwned<Listeners>().enabled;
    if (listeners.empty()) return point;
    const SceneObject& ears = listeners.back()->Object();
    return ears.InverseTransformDirection(point - ears.Position());
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip)("bus", bus)("volume", volume)("pitch", pitch)("loop", loop)("playOnEnable", playOnEnable);
    fields("spatialBlend", spatialBlend)("minDistance", minDistance)("maxDistance", maxDistance);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    _playing = clip;
    OnPhase(Phase::Effects).Subscribe(this, &AudioSource::Advance);
}

void AudioSource::Stop() {
    if (!_playing) return;
    OnPhase(Phase::Effects).Unsubscribe(this);
    _playing = {};
    _time.reset();
    _voice.reset();
}

void AudioSource::Advance() {
    if (!_time) {
        _time = 0.0f;
        // Starts with the position and volume of this phase, not those at the call to `Play`.
        _voice = AudioDevice::Get().Start(*_playing, Settings());
        return;
    }
    *_time += Time::UnscaledDelta() * pitch;
    // Wrapping keeps the time within the clip, so a looping sound never reaches the stop below.
    if (loop) _time = Repeat(*_time, _playing->Length());
    if (*_time >= _playing->Length() + DeviceLag) return Stop();
    if (_voice) _voice->Update(Settings());
}

VoiceSettings AudioSource::Settings() const {
    VoiceSettings settings{.gain = std::max(0.0f, volume) * AudioMixer::Gain(bus), .pitch = std::max(pitch, 0.01f), .loop = loop};
    if (spatialBlend <= 0) return settings;
    const Vec3 offset = FromListener(Object().Position());
    const float near = std::max(minDistance, 0.01f);
    // Full gain up to `near`, then falling with distance until `maxDistance`. With `minDistance`
    // 2, a sound 8 m away gets 2 / 8 = 0.25, and a blend of 0.5 lifts that to 0.625.
    settings.gain *= Lerp(1, near / Clamp(glm::length(offset), near, std::max(near, maxDistance)), spatialBlend);
    settings.direction = Lerp(Axis::Forward, Normalized(offset), spatialBlend);
    return settings;
}

AudioListener* AudioListener::Current() {
    const std::vector<AudioListener*>& enabled = AppOwned<Listeners>().enabled;
    return enabled.empty() ? nullptr : enabled.back();
}

void AudioListener::OnEnable() { AppOwned<Listeners>().enabled.push_back(this); }
void AudioListener::OnDisable() { std::erase(AppOwned<Listeners>().enabled, this); }

}  // namespace Kestrane
