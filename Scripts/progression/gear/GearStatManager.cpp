#include "Scripts/progression/gear/GearStatManager.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Math.h"

namespace Kestrane {

StatData GearStatProvider::GetStatData(const GearData& item) const {
    for (const auto& [slot, rarities] : _slots) {
        if (slot != item.Slot()) continue;
        for (const auto& [rarity, data] : rarities) {
            if (rarity == item.Rarity) return data;
        }
    }
    Log::Error(Format("{0} {1} is not a key", EnumName(item.Slot()), EnumName(item.Rarity)));
    return {0, 0, 0};
}

int GearStatManager::GetStatValue(const GearData& item, int level) const {
    const StatData data = _provider.GetStatData(item);
    return data.BaseStat + level * data.StatStep;
}

int GearStatManager::GetLevelUpPrice(const GearData& item, int level) const {
    return RoundToInt(_factors.GetFactor(item.Slot(), item.Rarity) * float(_prices.GetPrice(level)));
}

}  // namespace Kestrane
