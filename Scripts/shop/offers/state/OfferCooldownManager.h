#pragma once

#include "Scripts/shop/offers/config/OfferRecords.h"
#include "Scripts/shop/offers/state/SavedState.h"

namespace Kestrane {

/// When each offer's cooldowns end. Two of one type on an offer share one end.
class OfferCooldownManager {
public:
    void TriggerPurchaseCooldowns(const Offer& offer, int purchaseCount);
    void TriggerActiveCooldowns(const Offer& offer, DateTime deactivatedAt) {
        TriggerActivityCooldowns(offer, OfferCooldown::AfterDeactivation, deactivatedAt);
    }
    void TriggerActiveDelays(const Offer& offer, DateTime activatedAt) {
        TriggerActivityCooldowns(offer, OfferCooldown::AfterActivation, activatedAt);
    }
    /// The last end that is still to come.
    std::optional<DateTime> GetCooldownEnd(const Offer& offer) const;

private:
    void TriggerActivityCooldowns(const Offer& offer, std::string_view type, DateTime anchor);
    void Store(const Offer& offer, const OfferCooldown& cooldown, int64_t expiry);

    SavedMap<int64_t> _expiries{"zrosp_offer_cooldown_manager", "OfferCooldownManager.LoadState: failed to load state."};
};

}  // namespace Kestrane
