#pragma once

#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/progression/gear/GearStatManager.h"

namespace Kestrane {

inline AnalyticsItem ToAnalyticsItem(const GearData& item, const GearStatManager& stats) {
    AnalyticsItem described{item.Config->ElementName(), item.Slot(), item.Rarity, item.CurrentLevel};
    const bool givesDamage = dynamic_cast<const GearDamageStatEffect*>(item.Config->StatEffect().Get());
    (givesDamage ? described.damage : described.health) = stats.GetStatValue(item);
    return described;
}

}  // namespace Kestrane
