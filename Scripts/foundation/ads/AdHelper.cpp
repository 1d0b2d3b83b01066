/*
 * Stands between the game and the publisher's ad calls. It adds what those calls don't know:
 * whether interstitials are unlocked, which owner still wants an answer, and that a watched video
 * counts towards the weekly missions. The config and the missions live in one state object owned
 * by the app.
 */
#include "Scripts/foundation/ads/AdHelper.h"

#include "Scripts/foundation/ads/AdsConfig.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/sdk/QVKAds.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {
namespace {

struct AdHelperState {
    // `TryLoad` may leave this empty, so test it before reading a value.
    Asset<AdsConfig> config = Asset<AdsConfig>::TryLoad("AdsConfig");
    Ref<IWeeklyMissionProgress> weeklyMissions;
};

AdHelperState& State() { return AppOwned<AdHelperState>(); }

}  // namespace

void AdHelper::SetWeeklyMissions(Ref<IWeeklyMissionProgress> missions) { State().weeklyMissions = std::move(missions); }

bool AdHelper::IsRewardReady(std::string_view) { return QVKRewardedAds::IsReady(); }

void AdHelper::ShowReward(const std::string& location, Owner owner, std::function<void(bool)> callback) {
    // Sent before the readiness check, so a request that finds no video is reported too.
    if (const auto analytics = QVKAnalyticsHelper::Instance()) analytics->ShowReward(location);
    if (!IsRewardReady(location)) return;
    QVKRewardedAds::Show(location, [owner, callback](bool rewarded) {
        // Comes before the owner check: a watched video counts for the missions even when the
        // screen that asked for it has gone.
        if (rewarded && State().weeklyMissions) State().weeklyMissions->ReportProgress(WeeklyMissionGoalType::WatchRewardedVideo, 1);
        if (owner.IsAlive()) callback(rewarded);
    });
}

bool AdHelper::IsInterstitialReady() { return QVKInterstitials::IsReady(); }

void AdHelper::ShowInter(const std::string& location, Owner owner, std::function<void()> callback) {
    // While interstitials are locked the callback runs inside this call, so a caller must be ready
    // for it before `ShowInter` returns.
    if (!IsInterstitialsFullyUnlocked()) return callback();
    QVKInterstitials::Show(location, [owner, callback] {
        if (owner.IsAlive()) callback();
    });
}

bool AdHelper::IsInterstitialsFullyUnlocked() {
    // The toggle is tested first because it also proves that the config exists. With a minimum of
    // 5, a level of 4 is refused and 5 is accepted.
    return IsInterstitialRemoteToggleEnabled() && LocalStorage::GetLevel() >= State().config->minBattleIndexInters;
}

bool AdHelper::IsInterstitialRemoteToggleEnabled() { return State().config && State().config->isInterstitialEnabled; }

}  // namespace Kestrane
