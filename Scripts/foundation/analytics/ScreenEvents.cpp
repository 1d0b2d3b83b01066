// The analytics events of pop-ups, the profile and videos.
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"

namespace Kestrane {

// The parameters pass through `WithPlayer` before sending, as in the shop event and both loadout
// results. The reward, profile and multiplier events below go out without that step.
void QVKAnalyticsHelper::PopupShown(Text popupId, Text popupType) {
    SendEvent("popupShown", WithPlayer({{"popupID", popupId}, {"popupType", popupType}}));
}

void QVKAnalyticsHelper::ShopEntered() { SendEvent("shopEntered", WithPlayer({})); }

// Only this result carries `chests_left`; the shared sender adds the rest, so both loadout pop-ups
// report alike.
void QVKAnalyticsHelper::BoosterPopupResult(Text popupResult, Text boosterName, int chestsLeft, bool isTutorialOpen) {
    SendLoadoutPopupResult("boosterPopupResult",
                           {{"booster_name", boosterName}, {"popup_result", popupResult}, {"chests_left", chestsLeft}}, isTutorialOpen);
}

void QVKAnalyticsHelper::AmmoPopupResult(Text popupResult, Text ammoName, bool isTutorialOpen) {
    SendLoadoutPopupResult("ammoPopupResult", {{"ammo_name", ammoName}, {"popup_result", popupResult}}, isTutorialOpen);
}

// The common tail of the booster and ammo results. The tutorial flag goes out as a number, 1 or 0,
// not as a boolean. The map is moved into `WithPlayer` and refilled from its return value, so the
// battle index must be added after that assignment.
void QVKAnalyticsHelper::SendLoadoutPopupResult(Text eventName, EventParams parameters, bool isTutorialOpen) {
    parameters["is_tutorial_open"] = isTutorialOpen ? 1 : 0;
    parameters = WithPlayer(std::move(parameters));
    AnalyticsBlocks::AddNextBattleIndexParameter(parameters);
    SendEvent(eventName, std::move(parameters));
}

void QVKAnalyticsHelper::ShowReward(Text placement) { SendEvent("ShowReward", {{"rewardPlacement", placement}}); }

// The caller picks the key, so one event name serves many profile values, one per call, each
// beside the mission ID.
void QVKAnalyticsHelper::SendProfile(const std::string& key, Json value) {
    SendEvent("profileSubmitted", {{"missionID", _blocks.GetMissionID()}, {key, std::move(value)}});
}

void QVKAnalyticsHelper::RewardMultiplierShown(bool isVictory, int headshotsAmount) {
    SendRewardMultiplier("rewardMultiplierShown", isVictory, headshotsAmount);
}

void QVKAnalyticsHelper::RewardMultiplierClicked(bool isVictory, int headshotsAmount) {
    SendRewardMultiplier("rewardMultiplierClicked", isVictory, headshotsAmount);
}

void QVKAnalyticsHelper::RewardMultiplierAdLoaded(bool isVictory, int headshotsAmount) {
    SendRewardMultiplier("rewardMultiplierAdLoaded", isVictory, headshotsAmount);
}

void QVKAnalyticsHelper::RewardMultiplierAdCompleted(bool isVictory, int headshotsAmount) {
    SendRewardMultiplier("rewardMultiplierAdCompleted", isVictory, headshotsAmount);
}

void QVKAnalyticsHelper::RewardMultiplierExpired(bool isVictory, int headshotsAmount, int timeVisibleMs) {
    SendRewardMultiplier("rewardMultiplierExpired", isVictory, headshotsAmount, {{"timeVisible", timeVisibleMs}});
}

void QVKAnalyticsHelper::RewardMultiplierAdFailed(bool isVictory, int headshotsAmount, Text failReason) {
    SendRewardMultiplier("rewardMultiplierAdFailed", isVictory, headshotsAmount, {{"failReason", failReason}});
}

// Shared by the six multiplier events, so they differ only in name and `extra`. A win with 3
// headshots that expires after 1500 ms sends `battleResult` "win", `headshotsAmount` 3 and
// `timeVisible` 1500, plus the mission parameters.
void QVKAnalyticsHelper::SendRewardMultiplier(Text eventName, bool isVictory, int headshotsAmount, const EventParams& extra) {
    EventParams parameters{{"battleResult", isVictory ? "win" : "lose"}, {"headshotsAmount", headshotsAmount}};
    // Assigning by key lets an extra replace a common parameter of the same name.
    for (const auto& [key, value] : extra) parameters[key] = value;
    _blocks.AddMissionIdsParameters(parameters);
    SendEvent(eventName, std::move(parameters));
}

}  // namespace Kestrane
