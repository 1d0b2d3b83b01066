/*
 * Gathers the constants of the generated header into a settings object, and keeps one such object
 * per application. That one starts as Offline, so the geo-IP addresses are in use only after
 * someone assigns other settings through the reference that Current returns.
 */
#include "Scripts/foundation/settings/BuildSettings.h"

#include "Engine/core/AppOwned.h"
#include "generated/BuildConfig.h"

namespace Kestrane {
namespace {

struct CurrentBuildSettings {
    BuildSettings settings = BuildSettings::Offline();
};

}  // namespace

BuildSettings BuildSettings::Configured() {
    return {
        .version = KESTRANE_VERSION,
        .privacyPolicyUrl = KESTRANE_PRIVACY_POLICY_URL,
        .termsOfUseUrl = KESTRANE_TERMS_OF_USE_URL,
        .geoIpTextUrl = KESTRANE_GEO_IP_TEXT_URL,
        .geoIpJsonUrl = KESTRANE_GEO_IP_JSON_URL,
        .consoleAccessCode = KESTRANE_CONSOLE_CODE,
    };
}

BuildSettings BuildSettings::Offline() {
    BuildSettings settings = Configured();
    settings.geoIpTextUrl.clear();
    settings.geoIpJsonUrl.clear();
    return settings;
}

BuildSettings& BuildSettings::Current() { return AppOwned<CurrentBuildSettings>().settings; }

}  // namespace Kestrane
