/*
 * Keeps three saved tallies for the offer rules: events by name, purchases by offer, and moves by
 * pair of locations. The recording methods warn about an empty name and leave, otherwise they
 * change the record in memory and save it at once. Purchases carry two counts that run apart:
 * ResetForNewPeriod clears the one for the limit period, while the one for the day lapses by
 * itself when the local date changes.
 */
#include "Scripts/shop/offers/state/OfferCounters.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {
namespace {

// Direction matters, so a move there and a move back have separate counts. Writing the pair as a
// JSON array quotes each name, so no character inside a name can make two different pairs share a
// key.
std::string TransitionKey(const std::string& from, const std::string& to) { return Json().Push(from).Push(to).Dump(); }

}  // namespace

void OfferEventManager::TrackEvent(std::string_view eventName) {
    if (eventName.empty()) return Log::Warning("OfferEventManager.TrackEvent: ignoring null or empty eventName.");
    CountOne((*_totals)[std::string(eventName)]);
    _totals.Save();
}

void OfferTransactionManager::TransactionRecord::Describe(Fields& fields) {
    fields("purchaseCount", purchaseCount)("periodStartTimestamp", periodStartTimestamp);
    fields("lastPurchaseDay", lastPurchaseDay)("purchaseCountForDay", purchaseCountForDay);
}

void OfferTransactionManager::RecordPurchase(const std::string& offerId) {
    if (offerId.empty()) return Log::Warning("OfferTransactionManager.RecordPurchase: ignoring null or empty offerId.");
    TransactionRecord& record = (*_records)[offerId];
    // Zero means that no period is running, so the first purchase after a reset starts one and
    // later purchases leave its start alone.
    if (record.periodStartTimestamp == 0) record.periodStartTimestamp = WallClock::UnixSeconds();
    // This must run before lastPurchaseDay is overwritten, because the getter compares the stored
    // day with today. After 3 purchases yesterday it gives 0 and the count ends at 1; after 3
    // today it ends at 4.
    record.purchaseCountForDay = GetPurchaseCountForToday(offerId);
    record.lastPurchaseDay = OfferDayKey::Today();
    CountOne(record.purchaseCount);
    CountOne(record.purchaseCountForDay);
    Log::Info(Format(
        "OfferTransactionManager.RecordPurchase: offerId={0} purchaseCount={1} purchaseCountForDay={2} day={3} periodStartTimestamp={4}.",
        offerId, record.purchaseCount, record.purchaseCountForDay, record.lastPurchaseDay, record.periodStartTimestamp));
    _records.Save();
}

int OfferTransactionManager::GetPurchaseCountForToday(std::string_view offerId) const {
    const TransactionRecord* record = _records->Find(offerId);
    return record && record->lastPurchaseDay == OfferDayKey::Today() ? record->purchaseCountForDay : 0;
}

void OfferTransactionManager::ResetForNewPeriod(std::string_view offerId) {
    // An offer without purchases gets no record here, and nothing is saved for it.
    TransactionRecord* record = _records->Find(offerId);
    if (!record) return;
    Log::Info(Format("OfferTransactionManager.ResetForNewPeriod: resetting offerId={0}.", offerId));
    record->purchaseCount = 0;
    record->periodStartTimestamp = 0;
    _records.Save();
}

void OfferTransitionManager::OnLocationTransition(const std::string& newLocation) {
    if (newLocation.empty()) return Log::Warning("OfferTransitionManager.OnLocationTransition: ignoring null or empty location.");
    // The very first report has no place to come from, so it only sets the location. Reporting the
    // same location twice counts as a move from it to itself.
    if (!_state->currentLocation.empty()) CountOne(_state->transitionCounts[TransitionKey(_state->currentLocation, newLocation)]);
    _state->currentLocation = newLocation;
    _state.Save();
}

int OfferTransitionManager::GetCountForTransition(const std::string& fromLocation, const std::string& toLocation) const {
    return _state->transitionCounts.GetOr(TransitionKey(fromLocation, toLocation), 0);
}

}  // namespace Kestrane
