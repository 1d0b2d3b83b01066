#pragma once

#include "Scripts/shop/offers/config/OfferRecords.h"
#include "Scripts/shop/offers/state/SavedState.h"

namespace Kestrane {

/// Since when each offer has been on sale, and whether its duration limit has ended it. A window that has run out restarts only after
/// the offer was inactive, and never with `finish_on_limit`.
class OfferActivationManager {
public:
    /// Whether this made it active.
    bool RecordActive(const Offer& offer);
    // An activation's end is reported once: these two answer whether this was it.
    bool RecordInactive(const std::string& offerId);
    bool RecordDurationExpired(const std::string& offerId);

    /// Finishes the offer for good when its limit says so.
    bool IsDurationLimitReached(const Offer& offer);
    bool IsFinishedByDuration(const Offer& offer, DateTime at) const;
    /// The latest activation, whether or not it still lasts.
    std::optional<DateTime> GetActivatedAt(std::string_view offerId) const;
    /// Only once it has been reached.
    std::optional<DateTime> GetDurationWindowEnd(const Offer& offer) const;

private:
    struct ActivationRecord {
        bool isActive = false;
        int64_t activatedAtUtcSeconds = 0;
        bool finishedByDuration = false;
        bool deactivationReported = false;

        void Describe(Fields& fields);
    };

    std::optional<DateTime> WindowEnd(const Offer& offer) const;

    SavedMap<ActivationRecord> _records{"zrosp_offer_activation_manager", "OfferActivationManager.LoadState: failed to load state."};
};

}  // namespace Kestrane
