#include "Scripts/shop/top_up/TopUpManager.h"

#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/shop/VideoReward.h"

namespace Kestrane {

void TopUpConfig::DescribeValues(Fields& fields) {
    fields("isEnabled", isEnabled, CsvColumn("isEnabled"));
    fields("isRvEnabled", isRvEnabled, CsvColumn("showRv"));
    fields("cooldownSeconds", cooldownSeconds, CsvColumn("cooldownSeconds"));
    fields("rewardMultiplier", rewardMultiplier, CsvColumn("rvRewardMultiplier"));
}

void TopUpManager::Inject(Container& services) { services(_moneyRewardProvider)(_ratingHelper); }

bool TopUpManager::CanShowTopUp() const {
    return _topUpConfig->isEnabled && _ratingHelper->PlayerRating() >= MinRating && LocalStorage::GetTimer(SaveKey) <= 0;
}

bool TopUpManager::ShowTopUpOfferMoney(const std::string& placement, int cashGap) {
    if (!CanShowTopUp() || !_topUpConfig->isRvEnabled) return false;
    _placement = placement;
    _rewardAmount = RoundToInt(_topUpConfig->rewardMultiplier * float(_moneyRewardProvider->GetMoneyReward().RewardMoneyWin));
    StartCooldown();
    QVKAnalyticsHelper::Instance()->PopupShown(placement, "TopUpMoney");
    OnMoneyTriggered(cashGap);
    return true;
}

void TopUpManager::ShowRewardedAd(Vec2 particlePosition) {
    const VideoReward reward{.currency = CurrencyType::Money,
                             .amount = _rewardAmount,
                             .reason = "top_up_money",
                             .placement = _placement + "top_up_money",
                             .source = "top_up_rv",
                             .location = "top_up_popup",
                             .details = _placement};
    AdHelper::ShowReward(reward.placement, this, [this, reward, particlePosition](bool rewarded) {
        if (!rewarded) return;
        reward.Pay(particlePosition);
        StartCooldown();
    });
}

void TopUpManager::StartCooldown() { LocalStorage::SetTimer(SaveKey, float(_topUpConfig->cooldownSeconds)); }

}  // namespace Kestrane
