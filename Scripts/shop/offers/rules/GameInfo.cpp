/*
 * Reads facts about the player from the VESK info service, and the session number from QVKCore.
 * The reads that return an optional share one helper, which turns a thrown std::exception into a
 * warning and an empty result, so that callers meet absence instead of an error. The game round
 * and the session number are read directly, so anything those calls throw reaches the caller. No
 * answer is cached here.
 */
#include "Scripts/shop/offers/rules/GameInfo.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Scripts/foundation/sdk/QVKCore.h"

namespace Kestrane {
namespace {

constexpr int HoursPerDay = 24;

// The query may be a lambda or a pointer to a member function, since std::invoke applies either
// one to the service. It may return a plain value or an optional, and an empty optional passes
// through without a warning from here. Something thrown that does not derive from std::exception
// still escapes.
template <class Value, class Query>
std::optional<Value> Ask(std::string_view name, Query query) {
    try {
        return std::invoke(query, VESKInfoService::Instance());
    } catch (const std::exception& error) {
        Log::Warning(Format("QVKGameInfoProvider.{0}: VESK read failed, treating as unavailable. {1}", name, error.what()));
        return {};
    }
}

}  // namespace

int QVKGameInfoProvider::GetCurrentGameRound() const { return VESKInfoService::Instance().GetCurrentMissionID(); }

int64_t QVKGameInfoProvider::GetSessionNumber() const { return QVKCore::GetSessionNumber(); }

std::optional<float> QVKGameInfoProvider::GetTotalIapRevenueUsd() const {
    return Ask<float>("GetTotalIapRevenueUsd", [](const IPlayerInfo& player) { return player.GetTotalIAPRevenue(); });
}

std::optional<int> QVKGameInfoProvider::GetIapPurchaseCount(const std::vector<std::string>& productIds) const {
    // An empty list gives no answer instead of 0, because a count of 0 would pass a rule that has
    // only an upper bound.
    if (productIds.empty()) {
        Log::Warning("QVKGameInfoProvider.GetIapPurchaseCount: no product ids supplied, treating as unavailable.");
        return {};
    }
    return Ask<int>("GetIapPurchaseCount", [&](const IPlayerInfo& player) {
        int total = 0;
        // Sums over the products: counts of 2 and 3 give 5.
        for (const auto& [product, count] : player.GetTotalIAPPurchaseCount(productIds)) total += count;
        return total;
    });
}

std::optional<float> QVKGameInfoProvider::GetHoursSinceLastPurchase() const {
    return Ask<float>("GetHoursSinceLastPurchase", [](const IPlayerInfo& player) -> std::optional<float> {
        // A purchase date ahead of the clock counts as zero hours ago. A negative number would be
        // taken for a missing one in RuleResolver::GetStateChangedAtUtc.
        if (const auto date = player.GetLastPurchaseDate(false)) return std::max(0.0f, float((WallClock::UtcNow() - *date).TotalHours()));
        Log::Info("QVKGameInfoProvider.GetHoursSinceLastPurchase: value unavailable, no purchase has been recorded.");
        return {};
    });
}

std::optional<int> QVKGameInfoProvider::GetHoursSinceFirstAppStart() const {
    return Ask<int>("GetHoursSinceFirstAppStart", &IPlayerInfo::GetTimeSinceFirstAppStart);
}

std::optional<int> QVKGameInfoProvider::GetHoursSincePreviousAppStart() const {
    return Ask<int>("GetHoursSincePreviousAppStart", &IPlayerInfo::GetTimeSincePreviousAppStart);
}

std::optional<int> QVKGameInfoProvider::GetSessionStartsToday() const {
    return Ask<int>("GetSessionStartsToday", &IPlayerInfo::CountSessionStartsToday);
}

std::optional<int> QVKGameInfoProvider::GetCurrentLevel() const { return Ask<int>("GetCurrentLevel", &IPlayerInfo::GetCurrentMissionID); }

std::optional<int> QVKGameInfoProvider::GetConsecutiveLevelFailures() const {
    return Ask<int>("GetConsecutiveLevelFailures", &IPlayerInfo::GetMissionFailedStreak);
}

std::optional<int> QVKGameInfoProvider::GetRewardedVideosWatchedInLastDay() const {
    return Ask<int>("GetRewardedVideosWatchedInLastDay",
                    [](const IPlayerInfo& player) { return player.GetTotalRvsWatchedCount(HoursPerDay); });
}

}  // namespace Kestrane
