/*
 * Passes a pulse on to the installed module if the player's setting allows it. The setting is
 * checked first, so while haptics are off the module is neither looked up nor created.
 */
#include "Scripts/foundation/settings/HapticFeedback.h"

#include "Engine/core/AppOwned.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Device.h"
#include "Scripts/foundation/settings/Settings.h"

namespace Kestrane {
namespace {

struct InstalledHaptics {
    std::unique_ptr<IHapticModule> module;
};

IHapticModule& HapticFeedbackModule() {
    auto& module = AppOwned<InstalledHaptics>().module;
    // Without Init, the first pulse logs an error and installs the device's module, so later
    // pulses find it and the error is not repeated. Installing a null module leads here as well.
    if (!module) {
        Log::Error("Call Init before use Haptic!");
        module = std::make_unique<QuellinHapticModule>();
    }
    return *module;
}

}  // namespace

void QuellinHapticModule::Light() { Device::Vibrate(HapticEffect::TextHandleMove); }
void QuellinHapticModule::Medium() { Device::Vibrate(HapticEffect::VirtualKey); }
void QuellinHapticModule::Heavy() { Device::Vibrate(HapticEffect::LongPress); }

void HapticFeedback::Init(std::unique_ptr<IHapticModule> module) { AppOwned<InstalledHaptics>().module = std::move(module); }

void HapticFeedback::Play(VibationType type) {
    if (!Settings::Haptic()) return Log::Info("HapticFeedback Disabled!");
    switch (type) {
        case VibationType::Light: return HapticFeedbackModule().Light();
        case VibationType::Medium: return HapticFeedbackModule().Medium();
        case VibationType::Heavy: return HapticFeedbackModule().Heavy();
        // Ends before the module is asked for, so None never creates one.
        case VibationType::None: return;
    }
}

}  // namespace Kestrane
