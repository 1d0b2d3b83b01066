#pragma once

#include <functional>
#include <vector>

#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Assets.h"

namespace Kestrane {

KESTRANE_ENUM(AudioType, SFX, Music);

/// Is given the source that an effect has just started on. The source goes back to a pool when the sound ends: do not keep it.
using SoundStarted = std::function<void(AudioSource&)>;

/// A sound of the game: one or more clips and how to play them. Play it with `PlaySound`, below.
class AudioClipExtended : public DataAsset {
public:
    static constexpr float MusicCrossfadeSeconds = 1;

    float MinDistance = 10;  ///< Metres within which a positional sound has its full volume.
    float MaxDistance = 50;  ///< Metres beyond which it gets no quieter.

    void Describe(Fields& fields) override;

    /// The next in turn for a looped pool, otherwise one at random.
    Asset<AudioClip> NextClip();
    void ResetLoop() { _lastIndex = 0; }
    /// Drawn anew on each call when randomised, like `Delay`.
    float Pitch() const;
    float Delay() const;
    float Volume() const { return m_volume; }
    bool ApplyTimeScale() const { return m_applyTimeScale; }
    float TimeScaleMultiplier() const { return _timeScaleMultiplier; }
    /// The player has switched its channel off.
    bool IsMuted() const;

    /// Music fades over from what is playing, draws its own pitch and does not call back.
    void Play(float pitch, SoundStarted onStarted = {});
    void PlayAtPosition(Vec3 point, float volume = -1, SoundStarted onStarted = {});
    /// Plays silently, so that the first real play finds the clip decoded.
    void Prewarm(SoundStarted onStarted = {});

private:
    std::vector<Asset<AudioClip>> m_clips;
    bool loopedPool = false;
    AudioType m_type = AudioType::SFX;
    bool m_applyTimeScale = true;  ///< Deepens in slow motion, and is silent while time stands still.
    float _timeScaleMultiplier = 1;
    bool m_randomizePitch = false;
    Vec2 m_randomizedPitch{1};  ///< Lowest and highest.
    float m_pitch = 1;
    bool m_randomizeDelay = false;
    float m_delay = 0;          ///< Scaled seconds.
    Vec2 m_randomizedDelay{0};  ///< Shortest and longest.
    float m_volume = 1;
    size_t _lastIndex = 0;
};

// These do nothing for a missing asset, so an optional sound needs no test.

/// Heard the same everywhere.
void PlaySound(const Asset<AudioClipExtended>& sound, SoundStarted onStarted = {});
/// Heard from a point in the world; a volume of -1 is the asset's own.
void PlaySound(const Asset<AudioClipExtended>& sound, Vec3 point, float volume = -1, SoundStarted onStarted = {});
void PrewarmSound(const Asset<AudioClipExtended>& sound);

namespace AudioClipExtensions {

/// An index below `count` that tries not to be `previous`.
int GetRandomIndex(int count, int previous = -1);
/// Empty for an empty list.
Asset<AudioClip> Random(const std::vector<Asset<AudioClip>>& clips, int previousIndex = -1);

}  // namespace AudioClipExtensions

}  // namespace Kestrane
