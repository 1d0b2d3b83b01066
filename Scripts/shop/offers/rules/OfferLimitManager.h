#pragma once

#include "Scripts/shop/offers/config/OfferRecords.h"
#include "Scripts/shop/offers/state/OfferCounters.h"

namespace Kestrane {

/// Caps on purchases, by period and by local day. Duration limits are `OfferActivationManager`'s.
class OfferLimitManager {
public:
    explicit OfferLimitManager(OfferTransactionManager& transactions) : _transactions(transactions) {}

    /// Also clears the count of a period that has ended.
    bool IsLimitReached(const Offer& offer);
    /// `DateTime::MaxValue` for a block without an end.
    std::optional<DateTime> GetBlockedUntilUtc(const Offer& offer) const;

private:
    bool IsReached(const std::string& offerId, const OfferLimit& limit);
    bool IsPurchaseLimitReached(const std::string& offerId, const OfferLimit& limit);
    bool IsDailyLimitReached(const std::string& offerId, const OfferLimit& limit) const;
    DateTime PeriodEnd(const std::string& offerId, const OfferLimit& limit) const;

    OfferTransactionManager& _transactions;
};

}  // namespace Kestrane
