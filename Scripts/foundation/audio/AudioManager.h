#pragma once

#include <unordered_map>
#include <vector>

#include "Scripts/foundation/audio/AudioClipExtended.h"

namespace Kestrane {

/// One looping source, with fades between its tunes.
class MusicProcessor : public Tracked {
public:
    /// `transition` is scaled seconds, half to fade out and half to fade in; with nothing playing the tune starts at once.
    void Play(Asset<AudioClip> clip, float pitch, float volume, float transition);
    /// Empty until something has been played.
    Ref<AudioSource> Source() const { return m_audioSource; }

private:
    Routine Crossfade(Asset<AudioClip> clip, float pitch, float volume, float transition);
    Routine Fade(float target, float duration);
    void Start(Asset<AudioClip> clip, float pitch);

    Ref<AudioSource> m_audioSource;
    RoutineHandle _crossfade;
};

/// Plays effects on pooled sources.
class SoundsProcessor : public Tracked {
public:
    struct Request {
        Asset<AudioClip> clip;
        float pitch = 1;
        bool applyTimeScale = true;
        float delay = 0;  ///< Scaled seconds.
        float volume = 1;
        SoundStarted onStarted = {};
    };

    SoundsProcessor();

    /// A clip starts at most once in 25 ms, so that many hits in one frame do not stack.
    void Play(Request request);
    /// Loops a sound until its source is stopped. Empty when it is muted, has no clip or has only just been started.
    Ref<AudioSource> TryPlay(const Asset<AudioClipExtended>& sound);
    void StopAll();
    const std::vector<Ref<AudioSource>>& Playing() const { return _actualSources; }

private:
    Routine PlayLater(Request request);
    bool TryClaimStart(const AudioClip& clip, bool applyTimeScale, float minInterval);
    AudioSource* Start(const Asset<AudioClip>& clip, float pitch, float volume);
    void ReleaseFinished();

    std::vector<Ref<AudioSource>> _actualSources;
    std::vector<Ref<AudioSource>> _pool;
    Ref<SceneObject> _poolParent;
    std::unordered_map<std::string, float> _timePlayed;
};

/// The parent of every sound that plays, and the link from the player's switches to the mixer. Without one, nothing is played.
class AudioManager : public Component {
public:
    /// Puts one in the persistent scene before the first scene loads, once the switches are read: the splash is heard, and a sound
    /// outlives the scene that started it.
    static void Install();
    static MusicProcessor& Music() { return AppOwned<MusicProcessor>(); }
    static SoundsProcessor& Sounds() { return AppOwned<SoundsProcessor>(); }
    /// Every clip as it starts, effect or tune, but for effects warmed up in silence: what a player would hear, for tools that
    /// listen without a sound device.
    static Event<const AudioClip&>& OnClipStarted() { return AppOwned<Event<const AudioClip&>>(); }

    static void SetMusicEnable(bool on) { AudioMixer::SetVolume(AudioBus::Music, on ? 0 : AudioMixer::Silence); }
    static void SetSfxEnable(bool on) { AudioMixer::SetVolume(AudioBus::Sfx, on ? 0 : AudioMixer::Silence); }
    static void StopAll() { Sounds().StopAll(); }

    int ExecutionOrder() const override { return -100; }

private:
    void OnCreate() override;
};

/// Plays a sound every time its object appears.
class AudioOnEnable : public Component {
public:
    void Describe(Fields& fields) override { fields("_audio", _audio); }

private:
    void OnEnable() override { PlaySound(_audio); }

    Asset<AudioClipExtended> _audio;
};

}  // namespace Kestrane
