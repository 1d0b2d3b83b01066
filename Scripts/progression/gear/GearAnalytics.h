#pragma once

#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/progression/gear/GearStatManager.h"

namespace Kestrane {

inline AnalyticsItem ToAnalyticsItem(const GearData& item, const GearStatManager& stats) {
    AnalyticsItem described{item.Config->ElementName(), item.Slot(), item.Rarity, item.CurrentLevel};
    // An item whose effect is neither reports its stat as neither.
    const GearStatEffect* effect = item.Config->StatEffect().Get();
    if (dynamic_cast<const GearDamageStatEffect*>(effect)) described.damage = stats.GetStatValue(item);
    if (dynamic_cast<const GearHealthStatEffect*>(effect)) described.health = stats.GetStatValue(item);
    return described;
}

}  // namespace Kestrane
