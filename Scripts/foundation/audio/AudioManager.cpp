/*
 * Plays music on one lasting source and effects on a pool of them, all parented to the live
 * `AudioManager`. `OnCreate` records that manager, and the processors look it up when they first
 * need an object, so a request made before then plays nothing. Music either starts at once or runs
 * a crossfade routine. An effect passes the switch, delay and repeat checks, takes a pooled
 * source, and gives it back in the update after it stops.
 */
#include "Scripts/foundation/audio/AudioManager.h"

#include "Engine/scene/Frame.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/settings/Settings.h"

namespace Kestrane {
namespace {

constexpr float MinSecondsBetweenStarts = 0.025f;
constexpr float MinSecondsBetweenLoops = 0.05f;

struct LiveAudioManager {
    Ref<AudioManager> instance;
};

/// Null without a manager.
SceneObject* CreateUnderManager(std::string name) {
    const Ref<AudioManager>& manager = AppOwned<LiveAudioManager>().instance;
    return manager ? &SceneObject::Create(std::move(name), &manager->Object()) : nullptr;
}

/// The pitch follows the time scale half way.
float TimeScalePitch() { return 1 + (Time::Scale() - 1) * 0.5f; }

}  // namespace

void AudioManager::Install() { SceneObject::Create("Audio", &Scenes::Persistent()).AddComponent<AudioManager>(); }

void AudioManager::OnCreate() {
    AppOwned<LiveAudioManager>().instance = this;
    Settings::OnMusicUpdated().Subscribe(this, SetMusicEnable);
    Settings::OnSFXUpdated().Subscribe(this, SetSfxEnable);
    // The subscriptions cover later changes; these calls apply what the switches already hold.
    SetMusicEnable(Settings::Music());
    SetSfxEnable(Settings::SFX());
}

void MusicProcessor::Play(Asset<AudioClip> clip, float pitch, float volume, float transition) {
    if (!m_audioSource) {
        if (SceneObject* object = CreateUnderManager("music_processor")) m_audioSource = &object->AddComponent<AudioSource>();
    }
    if (!m_audioSource || !clip) return;
    // An earlier fade must end first, or two routines would write the volume of the same source. A
    // null clip has returned by now and leaves a running fade alone.
    _crossfade.Stop();
    if (transition > 0 && m_audioSource->IsPlaying()) {
        _crossfade = m_audioSource->StartRoutine(Crossfade(std::move(clip), pitch, volume, transition));
    } else {
        m_audioSource->volume = volume;
        Start(std::move(clip), pitch);
    }
}

void MusicProcessor::Start(Asset<AudioClip> clip, float pitch) {
    m_audioSource->bus = AudioBus::Music;
    m_audioSource->loop = true;
    m_audioSource->clip = std::move(clip);
    m_audioSource->pitch = pitch;
    m_audioSource->Play();
    AudioManager::OnClipStarted()(*m_audioSource->clip);
}

// A transition of 1 fades out for 0.5 seconds, swaps the clip at volume 0 and fades in for 0.5.
// The arguments are taken by value because the routine outlives the call that started it.
Routine MusicProcessor::Crossfade(Asset<AudioClip> clip, float pitch, float volume, float transition) {
    co_await Fade(0, transition / 2);
    Start(clip, pitch);
    co_await Fade(volume, transition / 2);
}

Routine MusicProcessor::Fade(float target, float duration) {
    // Starting from the present volume lets a fade take over from an interrupted one without a
    // jump.
    const float from = m_audioSource->volume;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        m_audioSource->volume = Lerp(from, target, elapsed / duration);
        co_await NextFrame{};
    }
    // Lands exactly on the target, which the last step may miss, and covers a duration of 0, where
    // the loop never runs.
    m_audioSource->volume = target;
}

SoundsProcessor::SoundsProcessor() { OnPhase(Phase::Update).Subscribe(this, &SoundsProcessor::ReleaseFinished); }

void SoundsProcessor::Play(Request request) {
    if (!Settings::SFX() || !request.clip || (request.applyTimeScale && Time::Scale() == 0)) return;
    if (request.delay > 0) {
        StartRoutine(this, PlayLater(std::move(request)));
        return;
    }
    // Claimed after any delay, so the interval is measured between real starts.
    if (!TryClaimStart(*request.clip, request.applyTimeScale, MinSecondsBetweenStarts)) return;
    // At time scale 0.5 the factor is 0.75, so a pitch of 1.2 plays at 0.9.
    AudioSource* source = Start(request.clip, request.pitch * (request.applyTimeScale ? TimeScalePitch() : 1), request.volume);
    if (source && request.onStarted) request.onStarted(*source);
}

Routine SoundsProcessor::PlayLater(Request request) {
    // Zeroing the delay is what lets the second `Play` start the sound instead of waiting again.
    // That call also repeats the checks, so a sound muted meanwhile stays silent.
    const float delay = std::exchange(request.delay, 0);
    co_await Seconds{delay};
    Play(request);
}

Ref<AudioSource> SoundsProcessor::TryPlay(const Asset<AudioClipExtended>& sound) {
    const Asset<AudioClip> clip = sound && !sound->IsMuted() ? sound->NextClip() : nullptr;
    if (!clip || !TryClaimStart(*clip, sound->ApplyTimeScale(), MinSecondsBetweenLoops)) return nullptr;
    // Loops follow slow motion fully but speed up half way: scale 0.5 gives 0.5, scale 2 gives
    // 1.5.
    const float timePitch = sound->ApplyTimeScale() ? std::min(Time::Scale(), TimeScalePitch()) : 1;
    AudioSource* source = Start(clip, sound->Pitch() * timePitch, sound->Volume());
    // Must follow `Start`, which clears the flag.
    if (source) source->loop = true;
    return source;
}

bool SoundsProcessor::TryClaimStart(const AudioClip& clip, bool applyTimeScale, float minInterval) {
    const float now = applyTimeScale ? Time::Now() : Time::UnscaledNow();
    const auto [played, isFirst] = _timePlayed.try_emplace(clip.Name(), now);
    // A refused start keeps the old stamp: after a start at 0 ms, tries at 10 and 20 fail and one
    // at 30 succeeds. Scaled and unscaled times share the entry of a clip name, so a stamp may lie
    // ahead of `now`; the absolute value keeps that from blocking the clip.
    if (!isFirst && std::abs(now - played->second) <= minInterval) return false;
    played->second = now;
    return true;
}

AudioSource* SoundsProcessor::Start(const Asset<AudioClip>& clip, float pitch, float volume) {
    if (!_poolParent) _poolParent = CreateUnderManager("sfx_processor");
    if (!_poolParent) return nullptr;
    // References can go empty while they wait in the pool, so they are dropped before one is
    // taken.
    std::erase(_pool, nullptr);
    if (_pool.empty()) _pool.push_back(&SceneObject::Create("sfx", _poolParent.Get()).AddComponent<AudioSource>());
    AudioSource& source = *_actualSources.emplace_back(_pool.back());
    _pool.pop_back();
    // Each setting here is written anew, since the last user or its callback may have changed it.
    source.clip = clip;
    source.pitch = pitch;
    source.volume = volume;
    source.loop = false;
    source.spatialBlend = 0;
    source.Play();
    if (volume > 0) AudioManager::OnClipStarted()(*clip);  // A sound warmed up in silence is not heard.
    return &source;
}

void SoundsProcessor::ReleaseFinished() {
    std::erase_if(_actualSources, [this](const Ref<AudioSource>& source) {
        if (source && source->IsPlaying()) return false;
        _pool.push_back(source);
        return true;
    });
}

void SoundsProcessor::StopAll() {
    for (const Ref<AudioSource>& source : _actualSources) {
        if (source) source->Stop();
    }
    // Returns the stopped sources now rather than at the next update.
    ReleaseFinished();
}

}  // namespace Kestrane
