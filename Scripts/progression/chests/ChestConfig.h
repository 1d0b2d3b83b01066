#pragma once

#include "Scripts/foundation/types/CurrencyType.h"
#include "Scripts/progression/gear/GearFactory.h"

namespace Kestrane {

/// A kind of chest: its look, and what it holds.
class ChestConfig : public DataAsset {
public:
    std::string chestName;
    CurrencyType chestType = CurrencyType::SupplyChest;
    Asset<Sprite> chestIcon, openIcon;
    float battleSavedMoneyFactor = 1;  ///< Times the arena's reward scale.

    void Describe(Fields& fields) override;
    /// New items that nobody owns yet.
    virtual std::vector<GearItem> GetItemData(const GearFactory& factory) const = 0;
};

/// Draws each item's slot and rarity from tables. Chances run from 0 to 1; what a table leaves over goes to its last row.
class RandomChestConfig : public ChestConfig {
public:
    struct SlotProbability {
        GearSlot slot = GearSlot::Weapon;
        float probability = 1;

        void Describe(Fields& fields) { fields("slot", slot)("probability", probability); }
    };
    struct RarityProbability {
        GearRarity rarity = GearRarity::Common;
        float probability = 1;

        void Describe(Fields& fields) { fields("rarity", rarity)("probability", probability); }
    };

    int itemCount = 1;
    std::vector<SlotProbability> slotsProbabilities;
    std::vector<RarityProbability> rarityProbabilities;
    bool isAmmoDropAllowed = false, isGemDropAllowed = false;
    float ammoClipDropChance = 0, gemDropChance = 0;
    int gemDropMin = 0, gemDropMax = 0;

    void Describe(Fields& fields) override;
    std::vector<GearItem> GetItemData(const GearFactory& factory) const override;
};

/// Always holds the same items.
class PredefinedChestConfig : public ChestConfig {
public:
    struct GearReward {
        Asset<GearConfig> gear;
        GearRarity rarity = GearRarity::Common;

        void Describe(Fields& fields) { fields("gear", gear)("rarity", rarity); }
    };

    std::vector<GearReward> gearRewards;

    void Describe(Fields& fields) override;
    std::vector<GearItem> GetItemData(const GearFactory& factory) const override;
};

}  // namespace Kestrane
