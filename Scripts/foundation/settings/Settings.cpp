/*
 * Holds the player's switches in memory and writes each change through to the store. Init loads
 * the stored values, and has to run before the getters can return anything but the defaults. It
 * then applies the frame rate, which depends on the loaded battery saver switch, and installs the
 * haptic module.
 */
#include "Scripts/foundation/settings/Settings.h"

#include "Engine/core/AppOwned.h"
#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Screen.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {
namespace {

constexpr double MinFrameRate = 60;

struct StoredSwitch {
    std::string_view key;
    bool defaultValue;
    // Starts from the member declared above it, so the order of the two matters.
    bool on = defaultValue;
    Event<bool> onUpdated = {};

    void Load() { on = LocalStorage::GetBool(key, defaultValue); }
    // The event comes last, so a handler that reads the switch or the store finds the new value.
    void Set(bool value) {
        on = value;
        LocalStorage::SetBool(key, value);
        onUpdated(value);
    }
};

struct Switches {
    StoredSwitch sfx{"options_sfx", true};
    StoredSwitch music{"options_music", true};
    StoredSwitch haptic{"options_haptic", true};
    StoredSwitch batterySaver{"options_battery_aver", false};  // Spelt so in existing saves.
    // Not stored, so it is off again after each launch.
    bool debugMode = false;
};

Switches& State() { return AppOwned<Switches>(); }

void ApplyFrameRate() {
    if (Settings::BatterySaverMode()) {
        Screen::SetTargetFrameRate(Settings::BatterySaverFrameRate);
    } else {
        Settings::SetMaxAvailableFrameRate();
    }
}

}  // namespace

void Settings::Init() {
    for (StoredSwitch* option : {&State().sfx, &State().music, &State().haptic, &State().batterySaver}) option->Load();
    ApplyFrameRate();
    HapticFeedback::Init(std::make_unique<QuellinHapticModule>());
}

bool Settings::SFX() { return State().sfx.on; }
void Settings::SetSFX(bool on) { State().sfx.Set(on); }
Event<bool>& Settings::OnSFXUpdated() { return State().sfx.onUpdated; }

bool Settings::Music() { return State().music.on; }
void Settings::SetMusic(bool on) { State().music.Set(on); }
Event<bool>& Settings::OnMusicUpdated() { return State().music.onUpdated; }

bool Settings::Haptic() { return State().haptic.on; }
void Settings::SetHaptic(bool on) { State().haptic.Set(on); }
Event<bool>& Settings::OnHapticUpdated() { return State().haptic.onUpdated; }

bool Settings::BatterySaverMode() { return State().batterySaver.on; }

void Settings::SetBatterySaverMode(bool on) {
    State().batterySaver.Set(on);
    ApplyFrameRate();
}

bool Settings::DebugMode() { return State().debugMode; }
void Settings::SetDebugMode(bool on) { State().debugMode = on; }

void Settings::SetMaxAvailableFrameRate() {
    // The 60 is a floor: rates of 60, 90 and 120 give 120, while an empty list or a lone 30 gives
    // 60.
    double best = MinFrameRate;
    for (double hertz : Screen::RefreshRates()) best = std::max(best, hertz);
    Screen::SetTargetFrameRate(RoundToInt(best));
    Log::Info(Format("[Settings]: Set target frame rate to: {0}", Screen::TargetFrameRate()));
}

}  // namespace Kestrane
