#pragma once

#include "Engine/core/OrderedMap.h"
#include "Scripts/foundation/types/CombatTypes.h"
#include "Scripts/foundation/types/CurrencyType.h"

namespace Kestrane {

struct CollectibleDangerCounts {
    int Spawned = 0;
    int Collected = 0;
    float CollectedAmount = 0;
};

/// The pickups of one bot turn, by type and by how exposed they lay.
struct TurnCollectibleReport {
    int Turn = 0;
    OrderedMap<CurrencyType, OrderedMap<DangerLevel, CollectibleDangerCounts>> Data;

    CollectibleDangerCounts& GetOrCreate(CurrencyType currencyType, DangerLevel dangerLevel) { return Data[currencyType][dangerLevel]; }

    float TotalCollectedAmount(CurrencyType currencyType) const {
        float total = 0;
        for (const auto& [danger, counts] : Data.GetOr(currencyType, {})) total += counts.CollectedAmount;
        return total;
    }
};

}  // namespace Kestrane
