/*
 * Builds items from weighted element sets. The shorter overloads draw what they are not given,
 * first a slot, then a rarity, then an element, and all end in the static one, which fills in the
 * item. Its id stays 0 until the database adds it.
 */
#include "Scripts/progression/gear/GearFactory.h"

#include <algorithm>
#include "Engine/core/Random.h"

namespace Kestrane {

Asset<GearConfig> SlotSet::GetElement() const {
    float total = 0;
    for (const auto& entry : weighedSkinElements) total += entry.Weight;
    // Weights need not add up to 1. With weights 1 and 3 a draw of 2.5 passes the first sum, 1,
    // and stops at the second, 4.
    const float drawn = Random::Range(0.0f, total);
    float sum = 0;
    for (const auto& entry : weighedSkinElements) {
        sum += entry.Weight;
        if (drawn <= sum) return entry.gearConfig;
    }
    return weighedSkinElements.back().gearConfig;
}

GearFactory::GearFactory(const std::vector<SlotSet>& slotSets) {
    for (const SlotSet& set : slotSets) {
        if (std::ranges::count(_slotSets, set.Slot(), &SlotSet::Slot) == 0) _slotSets.push_back(set);
    }
}

GearItem GearFactory::GenerateGear(const Asset<GearConfig>& element, GearRarity rarity, int level, bool notify) {
    auto item = std::make_shared<GearData>();
    item->Config = element;
    item->SkinElementId = element->Id();
    item->Rarity = rarity;
    item->CurrentLevel = level;
    item->WasViewed = !notify;
    return item;
}

GearItem GearFactory::GenerateGear(GearSlot slot, GearRarity rarity) const {
    const auto set = std::ranges::find(_slotSets, slot, &SlotSet::Slot);
    return set == _slotSets.end() ? nullptr : GenerateGear(set->GetElement(), rarity, 0, true);
}

GearItem GearFactory::GenerateGear(GearSlot slot) const {
    return GenerateGear(slot, GearRarity(Random::Range(0, int(GearRarity::Legendary) + 1)));
}

// Picks among the sets themselves, so the lookup by slot finds one and the result is not null.
GearItem GearFactory::GenerateGear() const { return GenerateGear(Random::Pick(_slotSets).Slot()); }

}  // namespace Kestrane
