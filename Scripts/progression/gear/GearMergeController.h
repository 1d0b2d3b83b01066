#pragma once

#include "Engine/scene/Container.h"
#include "Scripts/foundation/ports/IWeeklyMissionProgress.h"
#include "Scripts/progression/gear/GearDatabase.h"

namespace Kestrane {

/// Merges equal items into one of the next rarity, for free.
class GearMergeController {
public:
    Event<const GearItem&, const std::vector<GearItem>&> OnMerge;  ///< The kept item, and the consumed ones.

    void Inject(Container& services) { services(_database).Optional(_weeklyMissions); }

    /// The caller has checked `CanMerge`. The kept item keeps its level.
    void Merge(const GearItem& kept, const std::vector<GearItem>& consumed) {
        kept->MergeUp();
        for (const GearItem& item : consumed) {
            item->MergeDestroy();
            _database->RemoveGear(item);
        }
        OnMerge(kept, consumed);
        if (_weeklyMissions) _weeklyMissions->ReportProgress(WeeklyMissionGoalType::MergeItems, 1);
    }

private:
    Ref<GearDatabase> _database;
    Ref<IWeeklyMissionProgress> _weeklyMissions;
};

}  // namespace Kestrane
