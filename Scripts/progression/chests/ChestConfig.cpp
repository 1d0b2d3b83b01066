/*
 * Holds the tuning of chests and turns it into gear. A random chest draws a slot and a rarity for
 * each item from weighted tables, while a predefined one hands out its fixed list. Gems are rolled
 * separately from the gear.
 */
#include "Scripts/progression/chests/ChestConfig.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"

namespace Kestrane {
namespace {

const auto& DrawRow(const auto& table) {
    const float drawn = Random::Value();
    float sum = 0;
    for (const auto& row : table) {
        sum += row.probability;
        if (sum > drawn) return row;
    }
    return table.back();
}

}  // namespace

void ChestConfig::DescribeValues(Fields& fields) {
    fields("chestName", chestName, NotRemote)("chestType", chestType, NotRemote);
    fields("chestIcon", chestIcon, NotRemote)("openIcon", openIcon, NotRemote)("shopBackgroundImage", shopBackgroundImage, NotRemote);
    fields("iconSize", iconSize, NotRemote)("iconPosition", iconPosition, NotRemote);
    // Of the shared fields, only these two can be changed remotely.
    fields("itemCount", itemCount)("battleSavedMoneyFactor", battleSavedMoneyFactor);
}

void RandomChestConfig::DescribeValues(Fields& fields) {
    // The base call is needed to keep the shared fields described as well.
    ChestConfig::DescribeValues(fields);
    fields("slotsProbabilities", slotsProbabilities)("rarityProbabilities", rarityProbabilities);
    fields("isAmmoDropAllowed", isAmmoDropAllowed)("ammoClipDropChance", ammoClipDropChance);
    fields("isGemDropAllowed", isGemDropAllowed)("gemDropChance", gemDropChance)("gemDropMin", gemDropMin)("gemDropMax", gemDropMax);
}

std::vector<GearItem> RandomChestConfig::GetItemData(const GearFactory& factory) const {
    std::vector<GearItem> items;
    // `DrawRow` cannot handle an empty table, so a chest lacking either one gives no gear.
    if (slotsProbabilities.empty() || rarityProbabilities.empty()) return items;
    for (int i = 0; i < itemCount; ++i) {
        const GearSlot slot = DrawRow(slotsProbabilities).slot;
        // A failed item is logged and skipped, not drawn again, so the list can be shorter than
        // `itemCount`.
        if (const GearItem item = factory.GenerateGear(slot, DrawRow(rarityProbabilities).rarity)) {
            items.push_back(item);
        } else {
            Log::Error(Format("{0} names the slot {1}, which has no slot set", chestName, slot));
        }
    }
    return items;
}

int RandomChestConfig::RollGems() const {
    if (!isGemDropAllowed || !Random::Chance(gemDropChance)) return 0;
    // Bounds entered the wrong way round are put in order: 5 and 2 become `Range(2, 6)`.
    return Random::Range(std::min(gemDropMin, gemDropMax), std::max(gemDropMin, gemDropMax) + 1);
}

void PredefinedChestConfig::DescribeValues(Fields& fields) {
    ChestConfig::DescribeValues(fields);
    fields("gearRewards", gearRewards, NotRemote);
}

std::vector<GearItem> PredefinedChestConfig::GetItemData(const GearFactory&) const {
    std::vector<GearItem> items;
    // One item per entry, in list order; `itemCount` plays no part here.
    for (const auto& [gear, rarity] : gearRewards) items.push_back(GearFactory::GenerateGear(gear, rarity, 0, true));
    return items;
}

}  // namespace Kestrane
