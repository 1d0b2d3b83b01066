#pragma once

#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/foundation/types/WeeklyMissionGoalType.h"

namespace Kestrane {

/// One mission of every week.
struct WeeklyMissionEntry {
    std::string id;  ///< Its key in the stored week.
    WeeklyMissionGoalType goalType = WeeklyMissionGoalType::LoginDays;
    int count = 0;  ///< The target.
    int pointsReward = 0;

    void Describe(Fields& fields) { fields("id", id)("goalType", goalType)("count", count)("pointsReward", pointsReward); }
};

/// A points total that unlocks one chest.
struct WeeklyMissionMilestone {
    std::string id;
    int pointsThreshold = 0;
    std::string chestType;  ///< A chest item name, such as "chest_mission1".

    void Describe(Fields& fields) { fields("id", id)("pointsThreshold", pointsThreshold)("chestType", chestType); }
};

/// The missions and milestones of every week. A download replaces each list that it names as a whole.
class WeeklyMissionConfig : public RemoteJsonEntry<> {
public:
    bool isEnabled = true;
    bool isRepeating = true;  ///< A finished week starts the next at once; otherwise the feature ends after one week.
    int unlockBattleCount = 25;
    int durationSeconds = 7 * 24 * 3600;
    std::vector<WeeklyMissionEntry> activeGoalTypes;
    std::vector<WeeklyMissionMilestone> milestones;  ///< In the order they are shown, lowest first.

private:
    void DescribeValues(Fields& fields) override {
        fields("isEnabled", isEnabled)("isRepeating", isRepeating)("unlockBattleCount", unlockBattleCount);
        fields("durationSeconds", durationSeconds)("activeGoalTypes", activeGoalTypes)("milestones", milestones);
    }
};

/// How a row names a goal: "{0}" is the target.
struct MissionInfo {
    WeeklyMissionGoalType goalType = WeeklyMissionGoalType::LoginDays;
    std::string description;

    void Describe(Fields& fields) { fields("goalType", goalType)("description", description); }
};

class MissionsDataLookup : public DataAsset {
public:
    std::vector<MissionInfo> missions;

    void Describe(Fields& fields) override { fields("missions", missions); }
    /// The first with that goal.
    const MissionInfo* Find(WeeklyMissionGoalType goalType) const;
};

}  // namespace Kestrane
