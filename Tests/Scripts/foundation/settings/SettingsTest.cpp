/*
 * Stores or sets switches, then checks what they do to the sound, the frame rate target and the
 * haptic pulses. Stored values take effect through Init(), while the setters act at once.
 */
#include "Scripts/foundation/settings/Settings.h"

#include "Engine/platform/Device.h"
#include "Engine/platform/Screen.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, StoredSwitchesAreReadAtStart) {
    LocalStorage::SetInt("options_sfx", 2);
    LocalStorage::SetInt("options_battery_aver", 1);
    Settings::Init();
    // A stored 2 reads as off, and Music(), with nothing stored, reads as on.
    EXPECT_FALSE(Settings::SFX());
    EXPECT_TRUE(Settings::Music());
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
}

TEST_F(SettingsTest, WithoutTheBatterySaverTheBestRefreshRateIsUsed) {
    // 59.94 is rounded to 60. With 50 and 30 on offer the target is still 60, above both.
    for (const auto& [hertz, target] : {std::pair(59.94, 60), {30, 60}, {90.5, 90}, {120, 120}}) {
        Screen::SetRefreshRates({50, hertz});
        Settings::SetBatterySaverMode(false);
        EXPECT_EQ(Screen::TargetFrameRate(), target);
    }
}

TEST_F(SettingsTest, PulsesObeyTheirSwitch) {
    std::vector<HapticEffect> felt;
    Device::OnVibrate().Subscribe(Owner::App(), [&](HapticEffect effect) { felt.push_back(effect); });
    HapticFeedback::Light();
    HapticFeedback::Play(VibationType::None);
    Settings::SetHaptic(false);
    HapticFeedback::Heavy();
    // Light() is the one pulse felt: None sends nothing, and Heavy() comes after the switch is
    // off.
    EXPECT_EQ(felt, std::vector{HapticEffect::TextHandleMove});
    EXPECT_EQ(LocalStorage::GetInt("options_haptic", -1), 0);
}

}  // namespace
}  // namespace Kestrane
