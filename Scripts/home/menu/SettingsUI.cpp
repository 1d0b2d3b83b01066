/*
 * Ties four switches to the Settings values and names the actions that open the privacy and legal
 * pages, with the switches filled once, at creation, and each later flip passed straight to its
 * setter.
 */
#include "Scripts/home/menu/SettingsUI.h"

#include "Engine/platform/Device.h"
#include "Engine/ui/Toggle.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/sdk/QVKCore.h"
#include "Scripts/foundation/settings/BuildSettings.h"
#include "Scripts/foundation/settings/Settings.h"

namespace Kestrane {

void SettingsUI::Describe(Fields& fields) {
    fields("_soundsToggle", _soundsToggle)("_musicToggle", _musicToggle)("_hapticToggle", _hapticToggle)("_batterySaveToggle",
                                                                                                         _batterySaveToggle);
    fields("variantGdpr", _variantGdpr);
}

void SettingsUI::DescribeActions(Actions& actions) {
    actions("ShowPrivacySettings", [] { QVKPrivacySettings::ShowPrivacySettings(); });
    actions("ShowPrivacyPolicy", [] { Device::OpenUrl(BuildSettings::Current().privacyPolicyUrl); });
    actions("ShowTermsOfUse", [] { Device::OpenUrl(BuildSettings::Current().termsOfUseUrl); });
}

void SettingsUI::OnCreate() {
    const auto connect = [this](Toggle& toggle, bool value, void (*set)(bool)) {
        // The saved value goes in silently and before the subscription, so that filling the panel
        // does not call the setter with what was just read.
        toggle.SetOnWithoutNotify(value);
        toggle.OnValueChanged.Subscribe(this, set);
    };
    connect(*_soundsToggle, Settings::SFX(), Settings::SetSFX);
    connect(*_musicToggle, Settings::Music(), Settings::SetMusic);
    connect(*_hapticToggle, Settings::Haptic(), Settings::SetHaptic);
    connect(*_batterySaveToggle, Settings::BatterySaverMode(), Settings::SetBatterySaverMode);
    // Asked once, at creation, so a later change of the answer does not show until the panel is
    // made anew.
    _variantGdpr->SetActive(QVKPrivacySettings::ShouldShowPrivacySettings());
}

void SettingsUI::OnEnable() { QVKAnalyticsHelper::Instance()->PopupShown("settings", "UI"); }

}  // namespace Kestrane
