// What the player has done, as far as offers care: events, purchases and moves between locations.
#pragma once

#include "Scripts/shop/offers/state/SavedState.h"

namespace Kestrane {

class OfferEventManager {
public:
    static constexpr std::string_view GameRound = "gameRound";

    void TrackEvent(std::string_view eventName);
    int GetTotalCountForEvent(std::string_view eventName) const { return _totals->GetOr(eventName, 0); }

private:
    SavedMap<int> _totals{"zrosp_offer_event_manager", "OfferEventManager.LoadState: failed to load state."};
};

class OfferTransactionManager {
public:
    void RecordPurchase(const std::string& offerId);
    /// In the running limit period.
    int GetPurchaseCount(std::string_view offerId) const { return _records->GetOr(offerId, {}).purchaseCount; }
    /// 0 when no period is running.
    int64_t GetPeriodStartTimestamp(std::string_view offerId) const { return _records->GetOr(offerId, {}).periodStartTimestamp; }
    int GetPurchaseCountForToday(std::string_view offerId) const;
    /// Leaves today's count alone.
    void ResetForNewPeriod(std::string_view offerId);

private:
    struct TransactionRecord {
        int purchaseCount = 0;
        int64_t periodStartTimestamp = 0;
        std::string lastPurchaseDay;
        int purchaseCountForDay = 0;

        void Describe(Fields& fields);
    };

    SavedMap<TransactionRecord> _records{"zrosp_offer_transaction_manager", "OfferTransactionManager.LoadState: failed to load state."};
};

/// The location outlives a launch, so the first report of the next one counts as a move from it.
class OfferTransitionManager {
public:
    void OnLocationTransition(const std::string& newLocation);
    int GetCountForTransition(const std::string& fromLocation, const std::string& toLocation) const;
    /// Empty before the first report.
    const std::string& GetCurrentLocation() const { return _state->currentLocation; }

private:
    struct State {
        std::string currentLocation;
        OrderedMap<std::string, int> transitionCounts;

        void Describe(Fields& fields) { fields("currentLocation", currentLocation)("transitionCounts", transitionCounts); }
    };

    SavedState<State> _state{"zrosp_offer_transition_manager", "OfferTransitionManager.LoadState: failed to load state."};
};

}  // namespace Kestrane
