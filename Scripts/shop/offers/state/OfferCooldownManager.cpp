/*
 * Starts an offer's cooldowns after purchases or changes in its activity, and tells when the last
 * of them ends. The triggers pick the matching cooldowns, add each duration to a starting time and
 * save the expiry as Unix seconds. GetCooldownEnd reads these back for the cooldowns the offer has
 * now, so an expiry saved for a type since removed from the config no longer counts.
 */
#include "Scripts/shop/offers/state/OfferCooldownManager.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {
namespace {

// One expiry is held per offer and type, so a new start replaces the one before.
std::string Key(const Offer& offer, const OfferCooldown& cooldown) { return offer.offerID + "::" + cooldown.type; }

std::optional<int64_t> TryComputeExpirySeconds(const OfferCooldown& cooldown, DateTime anchor) {
    const DateTime expiry = anchor + cooldown.GetDuration();
    // A result at either end of DateTime's range is treated as out of range, and no expiry is
    // stored.
    if (expiry != DateTime::MinValue() && expiry != DateTime::MaxValue()) return expiry.ToUnixSeconds();
    Log::Warning(
        Format("OfferCooldownManager: cooldown_time={0} {1} on type {2} does not produce a usable expiry, ignoring this cooldown. The date "
               "is out of range.",
               cooldown.cooldown_time, cooldown.timeUnit, cooldown.type));
    return {};
}

}  // namespace

void OfferCooldownManager::TriggerPurchaseCooldowns(const Offer& offer, int purchaseCount) {
    for (const OfferCooldown& cooldown : offer.cooldowns) {
        // With a count of 3, purchases 3, 6 and 9 start the cooldown. A count of zero or less is
        // raised to 1, which avoids a division by zero and makes every purchase start it.
        if (cooldown.type != OfferCooldown::AfterPurchase || purchaseCount % std::max(cooldown.count, 1) != 0) continue;
        if (const auto expiry = TryComputeExpirySeconds(cooldown, WallClock::UtcNow())) Store(offer, cooldown, *expiry);
    }
}

// The anchor may lie in the past. If it is two hours ago and the cooldown lasts one hour, the
// expiry has already passed and nothing is stored.
void OfferCooldownManager::TriggerActivityCooldowns(const Offer& offer, std::string_view type, DateTime anchor) {
    for (const OfferCooldown& cooldown : offer.cooldowns) {
        if (cooldown.type != type) continue;
        if (cooldown.cooldown_time <= 0) {
            Log::Warning(
                Format("OfferCooldownManager.TriggerActivityCooldowns: {0} has cooldown_time={1} for offerId={2}, treating as no cooldown.",
                       type, cooldown.cooldown_time, offer.offerID));
        } else if (const auto expiry = TryComputeExpirySeconds(cooldown, anchor); expiry > WallClock::UnixSeconds()) {
            Store(offer, cooldown, *expiry);
        } else if (expiry) {
            Log::Info(Format("OfferCooldownManager.TriggerActivityCooldowns: {0} already elapsed, offer is free to return. offerId={1}.",
                             type, offer.offerID));
        }
    }
}

void OfferCooldownManager::Store(const Offer& offer, const OfferCooldown& cooldown, int64_t expiry) {
    (*_expiries)[Key(offer, cooldown)] = expiry;
    Log::Info(Format("OfferCooldownManager.RecordCooldownStart: offerId={0} type={1}.", offer.offerID, cooldown.type));
    _expiries.Save();
}

std::optional<DateTime> OfferCooldownManager::GetCooldownEnd(const Offer& offer) const {
    int64_t last = 0;
    for (const OfferCooldown& cooldown : offer.cooldowns) last = std::max(last, _expiries->GetOr(Key(offer, cooldown), 0));
    // Elapsed expiries stay in the saved map and are ignored here. Zero stands for none stored,
    // and an expiry equal to the current second is already over.
    return last > WallClock::UnixSeconds() ? std::optional(DateTime::FromUnixSeconds(last)) : std::nullopt;
}

}  // namespace Kestrane
