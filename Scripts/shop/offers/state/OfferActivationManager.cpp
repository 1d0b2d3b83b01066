/*
 * Keeps a saved record for each offer of its latest activation, and works out from it when the
 * duration window ends. RecordActive starts the window, and RecordInactive ends the activation but
 * keeps its start time. IsDurationLimitReached tests the window and, with finish_on_limit, marks
 * the offer as finished, after which RecordActive refuses it. The end is computed from the saved
 * start and the current config each time, so a changed limit also moves a running window.
 */
#include "Scripts/shop/offers/state/OfferActivationManager.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {
namespace {

// The first duration limit counts and later ones are ignored. The pointer leads into the offer, so
// it must not outlive it.
const OfferLimit* FindDurationLimit(const Offer& offer) {
    for (const auto& limit : offer.limits) {
        if (limit && limit->type == OfferLimit::Duration) return &*limit;
    }
    return nullptr;
}

}  // namespace

void OfferActivationManager::ActivationRecord::Describe(Fields& fields) {
    fields("isActive", isActive)("activatedAtUtcSeconds", activatedAtUtcSeconds);
    fields("finishedByDuration", finishedByDuration)("deactivationReported", deactivationReported);
}

bool OfferActivationManager::RecordActive(const Offer& offer) {
    if (offer.offerID.empty()) {
        Log::Warning("OfferActivationManager.RecordActive: ignoring null or empty offerId.");
        return false;
    }
    ActivationRecord& record = (*_records)[offer.offerID];
    // An offer that is already active keeps its start time, so calling this repeatedly does not
    // extend the window.
    if (record.finishedByDuration || record.isActive) return false;
    // Must come before the record is replaced, because it judges the window by the old start time.
    // Otherwise an offer that ran out while inactive would get a fresh window.
    if (IsFinishedByDuration(offer, WallClock::UtcNow())) {
        record.finishedByDuration = true;
        Log::Info(
            Format("OfferActivationManager.RecordActive: finish_on_limit window ran out while the offer was inactive, offer is finished. "
                   "offerId={0}.",
                   offer.offerID));
    } else {
        // Replaces the whole record, which also clears deactivationReported, so the end of this
        // new activation can be reported again.
        record = {.isActive = true, .activatedAtUtcSeconds = WallClock::UnixSeconds()};
        Log::Info(Format("OfferActivationManager.RecordActive: offer activated. offerId={0} activatedAt={1}.", offer.offerID,
                         record.activatedAtUtcSeconds));
    }
    _records.Save();
    return record.isActive;
}

bool OfferActivationManager::RecordInactive(const std::string& offerId) {
    ActivationRecord* record = _records->Find(offerId);
    if (!record || !record->isActive) return false;
    record->isActive = false;
    // Sets the flag and fetches its old value in one step. If RecordDurationExpired has already
    // reported this end, the offer still becomes inactive but the answer is false.
    const bool reportedBefore = std::exchange(record->deactivationReported, true);
    Log::Info(Format("OfferActivationManager.RecordInactive: offer deactivated. offerId={0}.", offerId));
    _records.Save();
    return !reportedBefore;
}

bool OfferActivationManager::RecordDurationExpired(const std::string& offerId) {
    ActivationRecord* record = _records->Find(offerId);
    // The record stays active here. Only the report is used up, so a later RecordInactive returns
    // false.
    if (!record || std::exchange(record->deactivationReported, true)) return false;
    Log::Info(
        Format("OfferActivationManager.RecordDurationExpired: duration window ended, treating as a deactivation for cooldown purposes. "
               "offerId={0}.",
               offerId));
    _records.Save();
    return true;
}

bool OfferActivationManager::IsDurationLimitReached(const Offer& offer) {
    const std::string step = "OfferActivationManager.IsDurationLimitReached: ";
    const OfferLimit* limit = FindDurationLimit(offer);
    ActivationRecord* record = _records->Find(offer.offerID);
    if (!limit || !record) return false;
    if (record->finishedByDuration) {
        Log::Info(step + Format("offer already finished by duration. offerId={0}.", offer.offerID));
        return true;
    }
    if (limit->time <= 0)
        Log::Warning(step +
                     Format("duration_limit has time={0} for offerId={1}, treating as no duration window.", limit->time, offer.offerID));
    // Also leaves when the limit's time is zero or less, or when the offer has no recorded
    // activation, since neither gives a window.
    if (!GetDurationWindowEnd(offer)) return false;

    // The flag is known to be false at this point, so this can only set it, and a save is needed
    // only then. Without finish_on_limit the answer stays true until a new activation moves the
    // start.
    record->finishedByDuration = limit->finish_on_limit;
    if (limit->finish_on_limit) _records.Save();
    const char* outcome = limit->finish_on_limit ? " and finish_on_limit is set, offer is finished" : "";
    Log::Info(step + Format("window expired{0}. offerId={1} elapsed={2}s time={3}s.", outcome, offer.offerID,
                            SecondsSince(record->activatedAtUtcSeconds), limit->time));
    return true;
}

bool OfferActivationManager::IsFinishedByDuration(const Offer& offer, DateTime at) const {
    const ActivationRecord record = _records->GetOr(offer.offerID, {});
    const auto end = WindowEnd(offer);
    // The window is consulted only for an inactive offer; for an active one only the stored flag
    // counts. If it was activated at second 1000 with a time of 600 and finish_on_limit, an
    // inactive offer is finished at 1600 but not at 1599. A window end exists only with a duration
    // limit, so the pointer is not null here.
    return record.finishedByDuration || (!record.isActive && end && at >= *end && FindDurationLimit(offer)->finish_on_limit);
}

std::optional<DateTime> OfferActivationManager::GetActivatedAt(std::string_view offerId) const {
    const int64_t seconds = _records->GetOr(offerId, {}).activatedAtUtcSeconds;
    // Zero is the default of a record and means the offer was never activated.
    return seconds > 0 ? std::optional(DateTime::FromUnixSeconds(seconds)) : std::nullopt;
}

std::optional<DateTime> OfferActivationManager::GetDurationWindowEnd(const Offer& offer) const {
    const auto end = WindowEnd(offer);
    // An empty optional compares as less than any time, so a missing window falls through and is
    // returned as empty.
    return end > WallClock::UtcNow() ? std::nullopt : end;
}

std::optional<DateTime> OfferActivationManager::WindowEnd(const Offer& offer) const {
    const OfferLimit* limit = FindDurationLimit(offer);
    const auto start = GetActivatedAt(offer.offerID);
    return limit && limit->time > 0 && start ? std::optional(start->AddSeconds(limit->time)) : std::nullopt;
}

}  // namespace Kestrane
