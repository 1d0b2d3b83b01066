/*
 * Forwards ad requests to the installed SDK and answers the caller itself when no ad can be shown.
 * Without an SDK, no ad is ready and Show reports one that was not watched.
 */
#include "Scripts/foundation/sdk/QVKAds.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Scripts/foundation/sdk/QVKCore.h"

namespace Kestrane {
namespace {

bool IsAdReady(AdKind kind) { return QVKCore::Sdk() && QVKCore::Sdk()->IsAdReady(kind); }

bool ShowAd(AdKind kind, std::string_view location, const std::function<void(bool)>& onClosed) {
    // The SDK calls back only if it returns true, so the call below cannot be a second one.
    if (QVKCore::Sdk() && QVKCore::Sdk()->ShowAd(kind, location, onClosed)) return true;
    onClosed(false);
    return false;
}

}  // namespace

bool QVKInterstitials::IsReady() { return IsAdReady(AdKind::Interstitial); }

bool QVKInterstitials::Show(std::string_view location, std::function<void()> onContinue) {
    Log::Info(Format("QVKInterstitials::Show:location={0}", location));
    // The watched flag is dropped, so the game continues even if the ad was cut short or never
    // shown.
    return ShowAd(AdKind::Interstitial, location, [onContinue = std::move(onContinue)](bool) { onContinue(); });
}

bool QVKRewardedAds::IsReady() {
    Log::Info("QVKRewardedAds::IsReady:location=default");
    return IsAdReady(AdKind::Rewarded);
}

bool QVKRewardedAds::Show(std::string_view location, std::function<void(bool)> onResult) {
    Log::Info(Format("QVKRewardedAds::Show:location={0}", location));
    return ShowAd(AdKind::Rewarded, location, onResult);
}

}  // namespace Kestrane
