#pragma once

#include "Scripts/foundation/types/WeeklyMissionGoalType.h"

namespace Kestrane {

/// Where the whole game reports what weekly missions count. Implemented by `WeeklyMissions`.
class IWeeklyMissionProgress {
public:
    /// Never fails: a report that cannot count (the feature is off, no week is running, the amount is not positive) is ignored.
    virtual void ReportProgress(WeeklyMissionGoalType goalType, int amount) = 0;

protected:
    ~IWeeklyMissionProgress() = default;
};

}  // namespace Kestrane
