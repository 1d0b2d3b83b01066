#pragma once

#include "Engine/core/Enum.h"

namespace Kestrane {

/// The kinds of activity that weekly missions count. `SpendCash` counts the money spent, the others one each time.
KESTRANE_ENUM(WeeklyMissionGoalType, LoginDays, WinBattles, PlayBattles, OpenChests, SpendCash, LevelUpItem, MergeItems,
              WatchRewardedVideo);

}  // namespace Kestrane
