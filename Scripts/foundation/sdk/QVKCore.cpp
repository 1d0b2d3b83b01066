/*
 * Keeps one installed SDK per application and forwards the static calls to it, looking it up
 * afresh on each call. Install has to come before Setup: the first Setup call raises the set-up
 * flag whether or not it finds an SDK, and later calls stop at that flag. The remote configuration
 * comes back through the callback that Setup hands over, and goes on from there to the analytics
 * event.
 */
#include "Scripts/foundation/sdk/QVKCore.h"

#include "Engine/core/AppOwned.h"
#include "Engine/core/Log.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"

namespace Kestrane {
namespace {

struct InstalledSdk {
    std::unique_ptr<IPublisherSdk> sdk;
    bool isSetUp = false;
};

// An empty text is logged, but subscribers are not called for it.
void AnnounceRemoteConfig(const std::string& json) {
    Log::Info("QVKAnalytics::AnalyticsDelegate::RemoteConfigReady: " + json);
    if (!json.empty()) QVKAnalytics::OnRemoteConfigReadyEvent()(json);
}

}  // namespace

void QVKCore::Install(std::unique_ptr<IPublisherSdk> sdk) { AppOwned<InstalledSdk>().sdk = std::move(sdk); }

IPublisherSdk* QVKCore::Sdk() { return AppOwned<InstalledSdk>().sdk.get(); }

void QVKCore::Setup() {
    if (std::exchange(AppOwned<InstalledSdk>().isSetUp, true))
        return Log::Warning("QVKCore::Setup:: was called already in this lifecycle.");
    Log::Info("QVKCore::Setup");
    if (!Sdk()) return Log::Error("QVKCore::Impl: failed to create native impl");
    Sdk()->Setup(AnnounceRemoteConfig);
}

int64_t QVKCore::GetSessionNumber() { return Sdk() ? Sdk()->PlayerInfo().GetSessionNumber() : 0; }

const IPlayerInfo& VESKInfoService::Instance() {
    if (!QVKCore::Sdk()) throw std::runtime_error("VESKInfoService: no SDK is installed");
    return QVKCore::Sdk()->PlayerInfo();
}

bool QVKPrivacySettings::ShouldShowPrivacySettings() { return !QVKCore::Sdk() || QVKCore::Sdk()->ShouldShowPrivacySettings(); }

void QVKPrivacySettings::ShowPrivacySettings(std::function<void()> onDone) {
    Log::Info("QVKPrivacySettings::ShowPrivacySettings");
    // Calling an empty std::function throws, so a missing onDone is replaced by one that does
    // nothing.
    if (IPublisherSdk* sdk = QVKCore::Sdk()) sdk->ShowPrivacySettings(onDone ? std::move(onDone) : [] {});
}

void QVKRateUs::Popup() {
    Log::Info("QVKRateUs::Popup");
    if (IPublisherSdk* sdk = QVKCore::Sdk()) sdk->ShowInAppReview();
}

}  // namespace Kestrane
