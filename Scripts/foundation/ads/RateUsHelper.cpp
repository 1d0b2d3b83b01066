/*
 * Shows the rating dialog on request, or after a victory if it has not been offered before.
 */
#include "Scripts/foundation/ads/RateUsHelper.h"

#include "Scripts/foundation/sdk/QVKCore.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {

void RateUsHelper::ShowRateUs() { QVKRateUs::Popup(); }

void RateUsHelper::OfferAfterVictory() {
    constexpr int MinFinishedBattles = 11;
    // The victory just won is not in the level yet, so the earliest offer follows the twelfth
    // finished battle.
    if (LocalStorage::GetBool(ShownKey) || LocalStorage::GetLevel() < MinFinishedBattles) return;
    LocalStorage::SetBool(ShownKey, true);
    ShowRateUs();
}

}  // namespace Kestrane
