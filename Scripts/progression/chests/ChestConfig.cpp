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

void ChestConfig::Describe(Fields& fields) {
    fields("chestName", chestName)("chestType", chestType)("chestIcon", chestIcon)("openIcon", openIcon);
    fields("battleSavedMoneyFactor", battleSavedMoneyFactor);
}

void RandomChestConfig::Describe(Fields& fields) {
    ChestConfig::Describe(fields);
    fields("itemCount", itemCount)("slotsProbabilities", slotsProbabilities)("rarityProbabilities", rarityProbabilities);
    fields("isAmmoDropAllowed", isAmmoDropAllowed)("ammoClipDropChance", ammoClipDropChance);
    fields("isGemDropAllowed", isGemDropAllowed)("gemDropChance", gemDropChance)("gemDropMin", gemDropMin)("gemDropMax", gemDropMax);
}

std::vector<GearItem> RandomChestConfig::GetItemData(const GearFactory& factory) const {
    std::vector<GearItem> items;
    if (slotsProbabilities.empty() || rarityProbabilities.empty()) return items;
    for (int i = 0; i < itemCount; ++i) {
        const GearSlot slot = DrawRow(slotsProbabilities).slot;
        if (const GearItem item = factory.GenerateGear(slot, DrawRow(rarityProbabilities).rarity)) {
            items.push_back(item);
        } else {
            Log::Error(Format("{0} names the slot {1}, which has no slot set", chestName, slot));
        }
    }
    return items;
}

void PredefinedChestConfig::Describe(Fields& fields) {
    ChestConfig::Describe(fields);
    fields("gearRewards", gearRewards);
}

std::vector<GearItem> PredefinedChestConfig::GetItemData(const GearFactory&) const {
    std::vector<GearItem> items;
    for (const auto& [gear, rarity] : gearRewards) items.push_back(GearFactory::GenerateGear(gear, rarity, 0, true));
    return items;
}

}  // namespace Kestrane
