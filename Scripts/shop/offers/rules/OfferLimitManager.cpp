/*
 * Decides whether an offer's purchase caps block it, and until when. IsLimitReached walks the
 * limits in order and stops at the first that blocks, sending each usable one by its type to the
 * period check or the daily check. Both compare a purchase count from the shared transaction
 * manager with the count in the limit. The period check also resets that count once the period is
 * over, so asking can change state, while GetBlockedUntilUtc resets nothing.
 */
#include "Scripts/shop/offers/rules/OfferLimitManager.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {
namespace {

// Compares the entry with the name of each weekday, ignoring case and surrounding spaces. The loop
// relies on Saturday being the highest value of DayOfWeek.
std::optional<DayOfWeek> TryParseWeekday(std::string_view entry) {
    for (int day = 0; day <= int(DayOfWeek::Saturday); ++day) {
        if (EqualsIgnoreCase(Trim(entry), ToString(DayOfWeek(day)))) return DayOfWeek(day);
    }
    return {};
}

// No configured days means every day. If the list has entries but none can be read as a day, the
// cap also holds every day, so a misspelt list does not lift it. With only Monday and an
// unreadable entry, on a Tuesday, Monday is usable and the cap is off.
bool AppliesToday(const std::string& offerId, const OfferLimit& limit) {
    if (limit.day.empty()) return true;
    const std::string step = "DailyPurchaseLimitResolver.AppliesToday: ";
    const DayOfWeek today = WallClock::Today().Weekday();
    bool anyUsable = false;
    for (const std::string& entry : limit.day) {
        const auto day = TryParseWeekday(entry);
        // An entry that could not be parsed is an empty optional, which never equals a weekday.
        if (day == today) return true;
        anyUsable |= day.has_value();
        // An empty string is passed over without a warning, but it does not count as usable
        // either.
        if (!day && !entry.empty())
            Log::Warning(step + Format("unrecognised day '{0}' for offerId={1}, ignoring that entry.", entry, offerId));
    }
    if (anyUsable) {
        Log::Info(step + Format("{0} is not a configured day for offerId={1}, cap not enforced today.", today, offerId));
    } else {
        Log::Warning(step + Format("no usable day entries for offerId={0}, enforcing the cap every day.", offerId));
    }
    return !anyUsable;
}

}  // namespace

bool OfferLimitManager::IsLimitReached(const Offer& offer) {
    if (offer.limits.empty()) return false;
    // Purchases are counted by offer id, so without one there is nothing to compare and the offer
    // is not blocked.
    if (offer.offerID.empty()) {
        Log::Warning("OfferLimitManager.IsLimitReached: offer has null or empty offerId. Skipping limits.");
        return false;
    }
    for (size_t index = 0; index < offer.limits.size(); ++index) {
        const auto& limit = offer.limits[index];
        // A faulty entry is skipped, and the limits after it are still checked.
        if (!limit || limit->type.empty()) {
            const char* fault = limit ? "limit entry has null or empty type" : "null entry in limits list";
            Log::Warning(
                Format("OfferLimitManager.IsLimitReached: {0} for offerId={1} at index={2}. Skipping.", fault, offer.offerID, index));
        } else if (IsReached(offer.offerID, *limit)) {
            Log::Info(Format("OfferLimitManager.IsLimitReached: blocked by type={0} offerId={1}.", limit->type, offer.offerID));
            return true;
        }
    }
    return false;
}

bool OfferLimitManager::IsReached(const std::string& offerId, const OfferLimit& limit) {
    if (limit.type == OfferLimit::Purchases) return IsPurchaseLimitReached(offerId, limit);
    if (limit.type == OfferLimit::DailyPurchases) return IsDailyLimitReached(offerId, limit);
    // A duration limit is a known type that is judged elsewhere, so it gets no warning. An unknown
    // type warns and does not block.
    if (limit.type != OfferLimit::Duration)
        Log::Warning(Format("OfferLimitManager.IsLimitReached: no resolver for type={0}, defaulting to false.", limit.type));
    return false;
}

bool OfferLimitManager::IsPurchaseLimitReached(const std::string& offerId, const OfferLimit& limit) {
    const int count = _transactions.GetPurchaseCount(offerId);
    // A limit of zero or less means no cap. With no purchases there is nothing to block or to
    // reset.
    if (limit.count <= 0 || count <= 0) return false;
    // Checked before the count, so that purchases of an ended period do not block the new one.
    // With a count of 2, a period of 60 and a start at 10:00, two purchases block at 10:59, and at
    // 11:00 the count is reset and the offer is free.
    if (PeriodEnd(offerId, limit) <= WallClock::UtcNow()) {
        Log::Info(
            Format("PurchaseLimitResolver.IsLimitReached: period expired, resetting. offerId={0} period={1}m.", offerId, limit.period));
        _transactions.ResetForNewPeriod(offerId);
        return false;
    }
    const bool reached = count >= limit.count;
    Log::Info(Format("PurchaseLimitResolver.IsLimitReached: offerId={0} count={1} limit={2} finish_on_limit={3} reached={4}.", offerId,
                     count, limit.count, limit.finish_on_limit, reached));
    return reached;
}

bool OfferLimitManager::IsDailyLimitReached(const std::string& offerId, const OfferLimit& limit) const {
    if (limit.count <= 0) return false;
    if (limit.finish_on_limit) {
        Log::Warning(
            Format("DailyPurchaseLimitResolver.IsLimitReached: finish_on_limit is not supported by daily_purchase_limit and is ignored, "
                   "the cap still resets each day. offerId={0}.",
                   offerId));
    }
    // The weekday comes first: on a day the limit does not cover, the purchases are not even
    // counted.
    if (!AppliesToday(offerId, limit)) return false;
    const int count = _transactions.GetPurchaseCountForToday(offerId);
    const bool reached = count >= limit.count;
    Log::Info(Format("DailyPurchaseLimitResolver.IsLimitReached: offerId={0} purchasesToday={1} limit={2} reached={3}.", offerId, count,
                     limit.count, reached));
    return reached;
}

DateTime OfferLimitManager::PeriodEnd(const std::string& offerId, const OfferLimit& limit) const {
    const int64_t start = _transactions.GetPeriodStartTimestamp(offerId);
    // Without a positive period or a recorded start, or with finish_on_limit, the end is MaxValue.
    // The expiry test in IsPurchaseLimitReached then never succeeds and the count stays.
    const bool ends = !limit.finish_on_limit && limit.period > 0 && start > 0;
    return ends ? DateTime::FromUnixSeconds(start).AddMinutes(limit.period) : DateTime::MaxValue();
}

std::optional<DateTime> OfferLimitManager::GetBlockedUntilUtc(const Offer& offer) const {
    const std::string& id = offer.offerID;
    DateTime until;
    // Several caps can block at once, and the offer is free only when the last one ends, hence the
    // maximum. A block without an end outweighs the others.
    for (const auto& limit : offer.limits) {
        if (!limit || limit->count <= 0) continue;
        if (limit->type == OfferLimit::Purchases && _transactions.GetPurchaseCount(id) >= limit->count)
            until = std::max(until, PeriodEnd(id, *limit));
        if (limit->type == OfferLimit::DailyPurchases && IsDailyLimitReached(id, *limit))
            until = std::max(until, WallClock::NextLocalMidnight());
    }
    // A period that has already ended leaves a time in the past, which is reported as no block
    // even though its count has not been reset yet.
    return until > WallClock::UtcNow() ? std::optional(until) : std::nullopt;
}

}  // namespace Kestrane
