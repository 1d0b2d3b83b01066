/*
 * Turns a sound asset's settings into a request to play. `PlaySound` skips a missing asset and
 * draws the pitch, then `Play` checks the player's switch, picks a clip and hands it to the music
 * or the effects processor of `AudioManager`. A positional sound takes the same path, with a
 * callback that places the source once it has started. Clip choice, pitch and delay all draw on
 * one random stream kept for sound.
 */
#include "Scripts/foundation/audio/AudioClipExtended.h"

#include "Engine/core/Random.h"
#include "Scripts/foundation/audio/AudioManager.h"
#include "Scripts/foundation/settings/Settings.h"

namespace Kestrane {
namespace {

/// Apart from the game's luck, so that muting the sound cannot change how a seeded match goes.
struct SoundDice : RandomStream {};

RandomStream& Dice() { return AppOwned<SoundDice>(); }

}  // namespace

void AudioClipExtended::Describe(Fields& fields) {
    fields("m_clips", m_clips)("loopedPool", loopedPool)("m_type", m_type);
    fields("m_applyTimeScale", m_applyTimeScale)("_timeScaleMultiplier", _timeScaleMultiplier);
    fields("m_randomizePitch", m_randomizePitch)("m_randomizedPitch", m_randomizedPitch)("m_pitch", m_pitch);
    fields("m_randomizeDelay", m_randomizeDelay)("m_delay", m_delay)("m_randomizedDelay", m_randomizedDelay);
    fields("MinDistance", MinDistance)("MaxDistance", MaxDistance)("m_volume", m_volume);
}

Asset<AudioClip> AudioClipExtended::NextClip() {
    // Three clips give 0, 1, 2, 0 and so on. The empty test prevents a remainder by zero; an empty
    // list falls through to `Random`, which returns null.
    if (loopedPool && !m_clips.empty()) return m_clips[_lastIndex++ % m_clips.size()];
    return AudioClipExtensions::Random(m_clips);
}

float AudioClipExtended::Pitch() const { return m_randomizePitch ? Dice().Range(m_randomizedPitch.x, m_randomizedPitch.y) : m_pitch; }

float AudioClipExtended::Delay() const { return m_randomizeDelay ? Dice().Range(m_randomizedDelay.x, m_randomizedDelay.y) : m_delay; }

bool AudioClipExtended::IsMuted() const { return !(m_type == AudioType::Music ? Settings::Music() : Settings::SFX()); }

void AudioClipExtended::Play(float pitch, SoundStarted onStarted) {
    // Leaving before `NextClip` means a muted sound does not use up a turn of its looped pool.
    if (IsMuted()) return;
    // Music also starts without the asset's delay.
    if (m_type == AudioType::Music) return AudioManager::Music().Play(NextClip(), Pitch(), m_volume, MusicCrossfadeSeconds);
    AudioManager::Sounds().Play({NextClip(), pitch, m_applyTimeScale, Delay(), m_volume, std::move(onStarted)});
}

void AudioClipExtended::PlayAtPosition(Vec3 point, float volume, SoundStarted onStarted) {
    // The distances are copied into the callback, because a delayed sound runs it after this call
    // has returned. The source arrives with the request's volume already set, so -1 leaves that
    // alone.
    Play(Pitch(), [=, near = MinDistance, far = MaxDistance](AudioSource& source) {
        if (volume != -1) source.volume = volume;
        source.Object().SetPosition(point);
        source.spatialBlend = 1;
        source.minDistance = near;
        source.maxDistance = far;
        if (onStarted) onStarted(source);
    });
}

void AudioClipExtended::Prewarm(SoundStarted onStarted) {
    Log::Info("Prewarm");
    if (m_type == AudioType::Music) return AudioManager::Music().Play(NextClip(), Pitch(), 0, MusicCrossfadeSeconds);
    // The delay is 0 whatever the asset says, and the zero volume keeps the start out of
    // `OnClipStarted`.
    AudioManager::Sounds().Play({NextClip(), Pitch(), m_applyTimeScale, 0, 0, std::move(onStarted)});
}

void PlaySound(const Asset<AudioClipExtended>& sound, SoundStarted onStarted) {
    if (sound) sound->Play(sound->Pitch(), std::move(onStarted));
}

void PlaySound(const Asset<AudioClipExtended>& sound, Vec3 point, float volume, SoundStarted onStarted) {
    if (sound) sound->PlayAtPosition(point, volume, std::move(onStarted));
}

void PrewarmSound(const Asset<AudioClipExtended>& sound) {
    if (sound) sound->Prewarm();
}

int AudioClipExtensions::GetRandomIndex(int count, int previous) {
    constexpr int MaxRedraws = 11;
    int index = Dice().Range(0, count);
    // At most twelve draws in all, so a run of bad luck cannot hang the game: with two clips a
    // repeat still slips through about once in 4096. A single clip skips the loop, since no other
    // index exists.
    for (int redraws = 0; count > 1 && index == previous && redraws < MaxRedraws; ++redraws) index = Dice().Range(0, count);
    return index;
}

Asset<AudioClip> AudioClipExtensions::Random(const std::vector<Asset<AudioClip>>& clips, int previousIndex) {
    return clips.empty() ? nullptr : clips[GetRandomIndex(static_cast<int>(clips.size()), previousIndex)];
}

}  // namespace Kestrane
