#pragma once

#include "Engine/core/Fields.h"
#include "Scripts/foundation/types/WeeklyMissionGoalType.h"

namespace Kestrane {

/// Where a mission or a milestone stands.
KESTRANE_ENUM(MissionRowState, NotReached, Claimable, Claimed);

struct MissionProgressRecord {
    std::string id;
    WeeklyMissionGoalType goalType = WeeklyMissionGoalType::LoginDays;
    int progress = 0;  ///< Never above the target.
    MissionRowState state = MissionRowState::NotReached;

    void Describe(Fields& fields) { fields("id", id)("goalType", goalType)("progress", progress)("state", state); }
};

/// The stored week. Times are Unix seconds, UTC.
struct WeeklyMissionState {
    int64_t unlockTimestampUtc = 0;
    int64_t weekEndsAtUtc = 0;
    int pointsTotal = 0;  ///< From claimed missions.
    std::vector<std::string> claimedMilestoneIds;
    std::vector<MissionProgressRecord> missionProgress;  ///< One for each configured mission, as configured when the week began.

    void Describe(Fields& fields) {
        fields("unlockTimestampUtc", unlockTimestampUtc)("weekEndsAtUtc", weekEndsAtUtc)("pointsTotal", pointsTotal);
        fields("claimedMilestoneIds", claimedMilestoneIds)("missionProgress", missionProgress);
    }
};

class WeeklyMissionPersistence {
public:
    static constexpr std::string_view SaveKey = "weekly_mission_v1";

    static void Save(const WeeklyMissionState& state);
    /// Nothing when none is stored or it cannot be read.
    static std::optional<WeeklyMissionState> TryLoad();
    static void Delete();
};

}  // namespace Kestrane
