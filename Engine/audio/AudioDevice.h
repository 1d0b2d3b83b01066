#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/core/Math.h"

namespace Kestrane {

class AudioClip;

/// How a playing sound is to be heard right now.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    Vec3 direction{0};  ///< Toward the sound, in the listener's frame; zero is inside the head. Stereo clips ignore it.
    bool loop = false;
};

/// One sound on the device, from its start until this object is destroyed.
class Voice {
public:
    virtual ~Voice() = default;
    /// Call once a frame: this also keeps a streamed clip fed.
    virtual void Update(const VoiceSettings& settings) = 0;
};

/// The application's sound output. It is closed until `Open` succeeds, and while it is closed the game runs just the same, in silence.
class AudioDevice {
public:
    static constexpr int CaptureRate = 44100;  ///< Frames per second of `Capture`.

    static AudioDevice& Get();

    /// Opens the system's default output; false, with a warning, when there is none.
    bool Open();
    /// Opens an output that plays only as far as `Capture` asks.
    bool OpenForCapture();
    bool IsOpen() const { return _output != nullptr; }

    /// Halts all mixing, for while the game is in the background.
    void SetPaused(bool paused);

    /// Mixes the next frames into `stereo`, left and right interleaved.
    void Capture(std::span<float> stereo);

    /// Starts a clip on a pooled hardware source; null when the device is closed or every source is busy.
    std::unique_ptr<Voice> Start(const AudioClip& clip, const VoiceSettings& settings);

    struct Output;

private:
    std::shared_ptr<Output> _output;  ///< Shared with the voices, so the order of shutdown does not matter.
};

}  // namespace Kestrane
