/*
 * Plays clips through OpenAL on a fixed pool of sources. Opening the device creates the pool;
 * `Start` then lends a source to a voice, which gives it back when destroyed. Short clips are
 * decoded once into a buffer that their voices share, while long ones are decoded piece by piece
 * into a few buffers that each update refills. Voices share ownership of the output, so the OpenAL
 * context lives until the last of them is gone.
 */
#include "Engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <unordered_map>

#include "Engine/audio/AudioClip.h"
#include "Engine/audio/OggReader.h"
#include "Engine/core/AppOwned.h"
#include "Engine/core/Log.h"

namespace Kestrane {
namespace {

constexpr size_t MaxVoices = 48;
constexpr size_t StreamBufferSamples = 8192;  ///< About 0.1 s of stereo, a fraction of a millisecond to decode.
// 8 buffers of 8192 samples hold 65536, or about 0.74 s of stereo at 44100 Hz.
constexpr size_t StreamBuffers = 8;           ///< Enough to play on through the loading of a level.

void Upload(ALuint buffer, const OggReader& reader, std::span<const int16_t> samples) {
    const ALenum format = reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), reader.SampleRate());
}

}  // namespace

struct AudioDevice::Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<ALuint> idleSources;
    std::unordered_map<std::shared_ptr<const std::string>, ALuint> decoded;  ///< By the clip's file content.

    static std::shared_ptr<Output> Over(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto output = std::make_shared<Output>();
        // Each handle is stored as soon as it exists, so that on an early return the destructor
        // releases what was already opened.
        output->device = device;
        output->context = alcCreateContext(device, attributes);
        if (!output->context || !alcMakeContextCurrent(output->context)) return nullptr;
        // OpenAL must not weaken sounds by distance itself, as the gain in `VoiceSettings` is
        // applied as it stands.
        alDistanceModel(AL_NONE);
        output->idleSources.resize(MaxVoices);
        alGenSources(MaxVoices, output->idleSources.data());
        return output;
    }

    ~Output() {
        if (context) {
            // Voices hold the output, so by now every source is back in the pool. Sources go
            // first, because OpenAL refuses to delete a buffer that is still attached to one.
            alDeleteSources(static_cast<ALsizei>(idleSources.size()), idleSources.data());
            for (const auto& [_, buffer] : decoded) alDeleteBuffers(1, &buffer);
            // A context must not be current when it is destroyed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
    }

    ALuint BufferOf(const AudioClip& clip) {
        // The key compares by pointer, so two loads of the same file are decoded separately. It
        // also keeps the bytes alive as long as the output.
        const auto [entry, isNew] = decoded.try_emplace(clip.Bytes(), 0);
        if (isNew) {
            OggReader reader(clip.Bytes());
            std::vector<int16_t> samples(static_cast<size_t>(reader.Frames() * reader.Channels()));
            // Drops the tail if the reader delivered fewer samples than it announced.
            samples.resize(reader.Read(samples));
            alGenBuffers(1, &entry->second);
            Upload(entry->second, reader, samples);
        }
        return entry->second;
    }
};

namespace {

/// Borrows a source from the pool.
class PooledVoice : public Voice {
protected:
    // The pool must not be empty, which `Start` checks. `_output` has to stay declared before
    // `_source`, whose initialiser reads the pool through it.
    explicit PooledVoice(std::shared_ptr<AudioDevice::Output> output) : _output(std::move(output)), _source(_output->idleSources.back()) {
        _output->idleSources.pop_back();
        // Positions then count from the listener, which is the frame that `VoiceSettings` uses.
        alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    ~PooledVoice() override {
        // The next borrower must find the source stopped, with no buffer and not looping.
        Silence();
        _output->idleSources.push_back(_source);
    }

    void Silence() {
        alSourceStop(_source);
        // This also clears a stream's whole queue. OpenAL allows it only on a source that is not
        // playing, so the stop comes first.
        alSourcei(_source, AL_BUFFER, AL_NONE);
        alSourcei(_source, AL_LOOPING, AL_FALSE);
    }

    void Apply(const VoiceSettings& settings) {
        alSourcef(_source, AL_GAIN, settings.gain);
        alSourcef(_source, AL_PITCH, settings.pitch);
        alSource3f(_source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);  // OpenAL is right-handed
    }

    std::shared_ptr<AudioDevice::Output> _output;
    ALuint _source;
};

class BufferedVoice final : public PooledVoice {
public:
    BufferedVoice(std::shared_ptr<AudioDevice::Output> output, const AudioClip& clip, const VoiceSettings& settings)
        : PooledVoice(std::move(output)) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(_output->BufferOf(clip)));
        Update(settings);
        alSourcePlay(_source);
    }

    void Update(const VoiceSettings& settings) override {
        Apply(settings);
        // OpenAL repeats a single buffer by itself; a streamed voice loops in `Enqueue` instead.
        alSourcei(_source, AL_LOOPING, settings.loop);
    }
};

class StreamedVoice final : public PooledVoice {
public:
    StreamedVoice(std::shared_ptr<AudioDevice::Output> output, const AudioClip& clip, const VoiceSettings& settings)
        : PooledVoice(std::move(output)), _reader(clip.Bytes()) {
        alGenBuffers(StreamBuffers, _buffers.data());
        _free.assign(_buffers.begin(), _buffers.end());
        // A fresh source is not playing, so this first update both fills the buffers and starts
        // the sound.
        Update(settings);
    }
    ~StreamedVoice() override {
        // The base destructor silences the source too, but runs only after this one, and the
        // buffers must be off the queue before they can be deleted.
        Silence();
        alDeleteBuffers(StreamBuffers, _buffers.data());
    }

    void Update(const VoiceSettings& settings) override {
        Apply(settings);
        const bool halted = Query(AL_SOURCE_STATE) != AL_PLAYING;  // not started yet, or starved by a long frame
        // Each finished buffer goes from the queue straight into a new slot of the free list,
        // ready to be refilled.
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) alSourceUnqueueBuffers(_source, 1, &_free.emplace_back());
        while (!_free.empty() && Enqueue(_free.back(), settings.loop)) _free.pop_back();
        // With every buffer free there is nothing left to play, so a clip that has ended is not
        // started again.
        if (halted && _free.size() < StreamBuffers) alSourcePlay(_source);
    }

private:
    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    bool Enqueue(ALuint buffer, bool loop) {
        std::array<int16_t, StreamBufferSamples> samples;
        size_t count = _reader.Read(samples);
        // Fills the buffer across the loop's seam, so that no gap is heard: with 3000 samples
        // left, the other 5192 come from the clip's start.
        if (loop && count < samples.size()) {
            _reader.Rewind();
            count += _reader.Read(std::span(samples).subspan(count));
        }
        // The clip is over; the buffer stays on the free list.
        if (count == 0) return false;
        Upload(buffer, _reader, std::span(samples).first(count));
        alSourceQueueBuffers(_source, 1, &buffer);
        return true;
    }

    OggReader _reader;
    std::array<ALuint, StreamBuffers> _buffers{};
    // Buffers that are not in the source's queue.
    std::vector<ALuint> _free;
};

}  // namespace

AudioDevice& AudioDevice::Get() { return AppOwned<AudioDevice>(); }

bool AudioDevice::Open() {
    // An output that is already open is kept, even one opened for capture.
    if (!_output) _output = Output::Over(alcOpenDevice(nullptr), nullptr);
    if (!_output) Log::Warning("[Audio] No sound device was found; the game runs silent.");
    return IsOpen();
}

bool AudioDevice::OpenForCapture() {
    // Pairs of name and value, ended by 0. They must agree with `Capture`, which passes
    // interleaved stereo floats.
    constexpr ALCint Format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, CaptureRate, 0};
    if (!_output) _output = Output::Over(alcLoopbackOpenDeviceSOFT(nullptr), Format);
    return IsOpen();
}

void AudioDevice::SetPaused(bool paused) {
    if (_output) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_output->device);
}

void AudioDevice::Capture(std::span<float> stereo) {
    // OpenAL counts frames, not floats: a span of 882 floats is 441 frames, or 10 ms.
    if (_output) alcRenderSamplesSOFT(_output->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

std::unique_ptr<Voice> AudioDevice::Start(const AudioClip& clip, const VoiceSettings& settings) {
    if (!_output || _output->idleSources.empty()) return nullptr;
    if (clip.IsStreamed()) return std::make_unique<StreamedVoice>(_output, clip, settings);
    return std::make_unique<BufferedVoice>(_output, clip, settings);
}

}  // namespace Kestrane
