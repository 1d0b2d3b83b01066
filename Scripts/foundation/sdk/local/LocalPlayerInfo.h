#pragma once

#include "Scripts/foundation/sdk/IPublisherSdk.h"

namespace Kestrane {

/// The player's history, counted on the device and kept in the store.
class LocalPlayerInfo final : public IPlayerInfo {
public:
    static constexpr std::string_view StorageKey = "qvk_player_info_v1";

    void RecordSessionStart();
    void RecordVideoWatched();
    void RecordPurchase(std::string_view productId, float priceUsd);
    /// Follows the progression events: the arena being played, and the battles lost in a row.
    void RecordEvent(const AnalyticsEvent& event);

    float GetTotalIAPRevenue(std::optional<int64_t> timeInHours) const override;
    OrderedMap<std::string, int> GetTotalIAPPurchaseCount(const std::vector<std::string>& productIds,
                                                          std::optional<int64_t>) const override;
    std::optional<DateTime> GetLastPurchaseDate(bool localDateTime) const override;
    int GetTotalRvsWatchedCount(std::optional<int64_t> timeInHours) const override;
    int GetTimeSincePreviousAppStart() const override;
    int GetTimeSinceFirstAppStart() const override;
    int CountSessionStartsToday() const override;
    int64_t GetSessionNumber() const override;
    int GetCurrentMissionID() const override;
    int GetMissionFailedStreak() const override;
};

}  // namespace Kestrane
