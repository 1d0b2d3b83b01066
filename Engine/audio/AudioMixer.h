#pragma once

#include <array>

#include "Engine/core/AppOwned.h"
#include "Engine/core/Enum.h"
#include "Engine/core/Math.h"

namespace Kestrane {

KESTRANE_ENUM(AudioBus, Sfx, Music);

/// The volume of each bus, in decibels: 0 leaves sounds as they are.
class AudioMixer {
public:
    static constexpr float Silence = -80;

    static void SetVolume(AudioBus bus, float decibels) { AppOwned<AudioMixer>()._decibels[size_t(bus)] = decibels; }
    static float Volume(AudioBus bus) { return AppOwned<AudioMixer>()._decibels[size_t(bus)]; }
    static float Gain(AudioBus bus) { return Volume(bus) <= Silence ? 0 : std::pow(10.0f, Volume(bus) / 20); }

private:
    std::array<float, 2> _decibels{};
};

}  // namespace Kestrane
