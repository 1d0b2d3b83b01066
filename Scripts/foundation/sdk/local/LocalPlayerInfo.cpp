/*
 * Keeps the player's history as one JSON value in the store, with nothing held in the object
 * itself. Each recording method goes through Change, which loads the whole history, edits the copy
 * and stores it back; each query loads it again and works out its answer from the lists of times
 * or the running counters. A history that is absent reads as a fresh one with zeros.
 * RecordSessionStart has to run before the queries about starts, which take the newest start to be
 * the current session's.
 */
#include "Scripts/foundation/sdk/local/LocalPlayerInfo.h"

#include "Scripts/foundation/sdk/QVKAnalytics.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {
namespace {

constexpr size_t MaxRecentTimes = 200;  ///< Far more than a day holds, which is as far back as anyone asks.

struct Purchase {
    int64_t time = 0;
    std::string product;
    float price = 0;  ///< US dollars.

    void Describe(Fields& fields) { fields("time", time)("product", product)("price", price); }
};

/// Times are Unix seconds.
struct PlayerHistory {
    int64_t sessions = 0;
    int64_t firstStart = 0;
    std::vector<int64_t> recentStarts;  ///< Oldest first.
    int videosWatched = 0;
    std::vector<int64_t> recentVideos;
    int missionId = 0;
    int failedStreak = 0;
    std::vector<Purchase> purchases;  ///< Every one, oldest first: a player buys few things for money.

    void Describe(Fields& fields) {
        fields("sessions", sessions)("firstStart", firstStart)("recentStarts", recentStarts);
        fields("videosWatched", videosWatched)("recentVideos", recentVideos)("missionId", missionId)("failedStreak", failedStreak);
        fields("purchases", purchases);
    }
};

PlayerHistory Load() { return LocalStorage::GetJson<PlayerHistory>(LocalPlayerInfo::StorageKey).value_or(PlayerHistory{}); }

// The copy taken before `change` runs is stored after it, so a nested call to Change would be
// overwritten and lost.
void Change(const std::function<void(PlayerHistory&)>& change) {
    PlayerHistory history = Load();
    change(history);
    LocalStorage::SetJson(LocalPlayerInfo::StorageKey, history);
}

// Bounds the list by dropping the oldest time first: at 200 entries one goes and one comes, so it
// stays at 200.
void AppendNow(std::vector<int64_t>& times) {
    if (times.size() >= MaxRecentTimes) times.erase(times.begin());
    times.push_back(WallClock::UnixSeconds());
}

int CountIf(const std::vector<int64_t>& times, const std::function<bool(DateTime)>& counts) {
    return static_cast<int>(std::ranges::count_if(times, counts, DateTime::FromUnixSeconds));
}

/// The purchases within the last hours, or all of them.
std::vector<Purchase> PurchasesWithin(std::optional<int64_t> timeInHours) {
    std::vector<Purchase> purchases = Load().purchases;
    if (timeInHours) {
        const int64_t since = WallClock::UtcNow().AddHours(-static_cast<double>(*timeInHours)).ToUnixSeconds();
        // The bound itself is outside the window. With the clock at 100000 and 24 hours asked for,
        // `since` is 13600: a purchase at 13600 goes and one at 13601 stays.
        std::erase_if(purchases, [since](const Purchase& purchase) { return purchase.time <= since; });
    }
    return purchases;
}

// Whole hours, rounded down: 90 minutes give 1. A time in the future, as after the clock was set
// back, gives 0 and not a negative number.
int HoursSince(int64_t time) { return std::max(FloorToInt((WallClock::UtcNow() - DateTime::FromUnixSeconds(time)).TotalHours()), 0); }

}  // namespace

void LocalPlayerInfo::RecordSessionStart() {
    Change([](PlayerHistory& history) {
        // Only the step from 0 to 1 sets the first start, so later sessions leave it alone.
        if (++history.sessions == 1) history.firstStart = WallClock::UnixSeconds();
        AppendNow(history.recentStarts);
    });
}

void LocalPlayerInfo::RecordVideoWatched() {
    Change([](PlayerHistory& history) {
        // Counted apart from the times, whose list is capped and would stop growing at 200.
        ++history.videosWatched;
        AppendNow(history.recentVideos);
    });
}

void LocalPlayerInfo::RecordPurchase(std::string_view productId, float priceUsd) {
    Change([&](PlayerHistory& history) {
        history.purchases.push_back({.time = WallClock::UnixSeconds(), .product = std::string(productId), .price = priceUsd});
    });
}

// A mission start without a "missionID" stores 0. Failures add to the streak and either kind of
// completion ends it: fail, fail, complete, fail leaves 1.
void LocalPlayerInfo::RecordEvent(const AnalyticsEvent& event) {
    if (event.name == QVKGameProgression::MissionStartedEvent) {
        Change([&](PlayerHistory& history) { history.missionId = FromJson<int>(event.parameters.GetOr("missionID", 0)); });
    } else if (event.name == QVKGameProgression::MiniLevelFailedEvent) {
        Change([](PlayerHistory& history) { ++history.failedStreak; });
    } else if (event.name == QVKGameProgression::MiniLevelCompletedEvent || event.name == QVKGameProgression::MissionCompletedEvent) {
        Change([](PlayerHistory& history) { history.failedStreak = 0; });
    }
}

float LocalPlayerInfo::GetTotalIAPRevenue(std::optional<int64_t> timeInHours) const {
    float revenue = 0;
    for (const Purchase& purchase : PurchasesWithin(timeInHours)) revenue += purchase.price;
    return revenue;
}

OrderedMap<std::string, int> LocalPlayerInfo::GetTotalIAPPurchaseCount(const std::vector<std::string>& productIds,
                                                                       std::optional<int64_t> timeInHours) const {
    const std::vector<Purchase> purchases = PurchasesWithin(timeInHours);
    OrderedMap<std::string, int> counts;
    for (const std::string& id : productIds) {
        // An id that was never bought still gets an entry, with 0. An id listed twice only has the
        // same count written again.
        counts[id] = static_cast<int>(std::ranges::count(purchases, id, &Purchase::product));
    }
    return counts;
}

std::optional<DateTime> LocalPlayerInfo::GetLastPurchaseDate(bool localDateTime) const {
    const std::vector<Purchase> purchases = Load().purchases;
    if (purchases.empty()) return std::nullopt;
    const DateTime last = DateTime::FromUnixSeconds(purchases.back().time);
    return localDateTime ? last.ToLocal() : last;
}

int LocalPlayerInfo::GetTotalRvsWatchedCount(std::optional<int64_t> timeInHours) const {
    // Without a window the running total answers; with one, only the kept times can be counted, so
    // the result is at most 200.
    if (!timeInHours) return Load().videosWatched;
    const DateTime since = WallClock::UtcNow().AddHours(-static_cast<double>(*timeInHours));
    return CountIf(Load().recentVideos, [since](DateTime time) { return time > since; });
}

int LocalPlayerInfo::GetTimeSincePreviousAppStart() const {
    const std::vector<int64_t> starts = Load().recentStarts;
    // The last entry is the current session, so the one before it is the previous start. With
    // starts at 10:00 and 15:00 and the clock at 16:30, the answer is 6 hours, from 10:00. Fewer
    // than two starts give 0.
    return starts.size() < 2 ? 0 : HoursSince(starts[starts.size() - 2]);
}

int LocalPlayerInfo::GetTimeSinceFirstAppStart() const {
    const PlayerHistory history = Load();
    // Before the first session firstStart is 0, which would count the hours since 1970.
    return history.sessions == 0 ? 0 : HoursSince(history.firstStart);
}

int LocalPlayerInfo::CountSessionStartsToday() const {
    // Compares dates in local time, so the count starts again at the player's own midnight.
    return CountIf(Load().recentStarts, [today = WallClock::Today()](DateTime time) { return time.ToLocal().Date() == today; });
}

int64_t LocalPlayerInfo::GetSessionNumber() const { return Load().sessions; }
int LocalPlayerInfo::GetCurrentMissionID() const { return Load().missionId; }
int LocalPlayerInfo::GetMissionFailedStreak() const { return Load().failedStreak; }

}  // namespace Kestrane
