#pragma once

#include "Scripts/progression/gear/GearData.h"

namespace Kestrane {

struct WeighedSkinElement {
    float Weight = 1;
    Asset<GearConfig> gearConfig;

    void Describe(Fields& fields) { fields("Weight", Weight)("gearConfig", gearConfig); }
};

/// The elements that can be drawn for one slot. Never empty.
struct SlotSet {
    std::vector<WeighedSkinElement> weighedSkinElements;

    void Describe(Fields& fields) { fields("weighedSkinElements", weighedSkinElements); }
    GearSlot Slot() const { return weighedSkinElements.at(0).gearConfig->Slot(); }
    Asset<GearConfig> GetElement() const;
};

/// Makes items that nobody owns yet. A drawn item is new and at level 0; a slot without a set gives none.
class GearFactory {
public:
    /// The first set for a slot wins.
    explicit GearFactory(const std::vector<SlotSet>& slotSets);

    static GearItem GenerateGear(const Asset<GearConfig>& element, GearRarity rarity, int level, bool notify);
    GearItem GenerateGear(GearSlot slot, GearRarity rarity) const;
    GearItem GenerateGear(GearSlot slot) const;  ///< Of any rarity.
    GearItem GenerateGear() const;               ///< Of any slot and rarity.

private:
    std::vector<SlotSet> _slotSets;
};

}  // namespace Kestrane
