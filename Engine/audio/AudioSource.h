#pragma once

#include "Engine/audio/AudioClip.h"
#include "Engine/audio/AudioDevice.h"
#include "Engine/audio/AudioMixer.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

/// Plays one clip at a time. The settings may be changed while it plays. Sound starts when the frame's poses are final, so they may
/// also be set just after `Play`. Playback ignores the time scale, and keeps the same time with or without a sound device.
class AudioSource : public Component {
public:
    Asset<AudioClip> clip;  ///< Read by `Play`.
    AudioBus bus = AudioBus::Sfx;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    float spatialBlend = 0;  ///< 0 is heard the same everywhere; 1 comes from the object.
    float minDistance = 10;  ///< Metres: full volume within, then inversely with distance.
    float maxDistance = 50;  ///< Metres: no quieter beyond.

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("Play", this, &AudioSource::Play)("Stop", this, &AudioSource::Stop); }
    int ExecutionOrder() const override { return -500; }

    void Play();  ///< From the start. Does nothing without a clip or while disabled.
    void Stop();
    bool IsPlaying() const { return bool(_playing); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance();
    VoiceSettings Settings() const;

    Asset<AudioClip> _playing;
    std::optional<float> _time;  ///< Seconds into the clip, once it has started.
    std::unique_ptr<Voice> _voice;
};

/// The ears, usually on the main camera. The one enabled last hears; without any, sound is heard from the origin.
class AudioListener : public Component {
public:
    static AudioListener* Current();  ///< The one that hears, if any.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kestrane
