/*
 * Pays a video's reward into its balance, reports it as earned and then plays the icons.
 */
#include "Scripts/shop/purchases/VideoReward.h"

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"

namespace Kestrane {

void VideoReward::Pay(Vec2 screenPosition) const {
    Currency& balance = CurrenciesManager::Instance()->GetCurrency(currency);
    balance.AddForRewardAnimation(amount, reason);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(amount, "earn", source, EnumName(currency), location, "rewarded_ad", 0,
                                                                   details, Acquisition::Ad(placement));
    // Comes last because the amount is already in the balance; the animation only brings the
    // display up to it.
    balance.PlayRewardAnimation(screenPosition, amount);
}

}  // namespace Kestrane
