#pragma once

#include "Engine/core/Event.h"

namespace Kestrane {

/// The player's switches. A change is stored at once and then announced.
class Settings {
public:
    static constexpr int BatterySaverFrameRate = 30;

    /// Reads the switches, sets the frame rate and installs the haptic module. Runs once, at start-up.
    static void Init();

    static bool SFX();
    static void SetSFX(bool on);
    static Event<bool>& OnSFXUpdated();

    static bool Music();
    static void SetMusic(bool on);
    static Event<bool>& OnMusicUpdated();

    static bool Haptic();
    static void SetHaptic(bool on);
    static Event<bool>& OnHapticUpdated();

    static bool BatterySaverMode();
    static void SetBatterySaverMode(bool on);

    /// Not stored.
    static bool DebugMode();
    static void SetDebugMode(bool on);

    /// Aims for the display's best refresh rate, and at least 60.
    static void SetMaxAvailableFrameRate();
};

}  // namespace Kestrane
