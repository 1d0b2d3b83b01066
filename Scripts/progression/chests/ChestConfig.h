#pragma once

#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/foundation/types/CurrencyType.h"
#include "Scripts/progression/gear/GearFactory.h"

namespace Kestrane {

/// A kind of chest: its look, and what it holds. A downloaded section may change how many items it holds, its money factor and, for a
/// drawn chest, its tables and drops; the look stays as shipped.
class ChestConfig : public RemoteJsonEntry<> {
public:
    std::string chestName;
    CurrencyType chestType = CurrencyType::SupplyChest;
    Asset<Sprite> chestIcon, openIcon;
    Asset<Sprite> shopBackgroundImage;      ///< Behind the chest on a shop tile.
    Vec2 iconSize{100, 100}, iconPosition;  ///< The chest's picture on a shop tile.
    int itemCount = 1;                      ///< Of a drawn chest.
    float battleSavedMoneyFactor = 1;       ///< Times the arena's reward scale.

    float MoneyFactor() const { return battleSavedMoneyFactor; }
    /// New items that nobody owns yet.
    virtual std::vector<GearItem> GetItemData(const GearFactory& factory) const = 0;

protected:
    void DescribeValues(Fields& fields) override;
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

    std::vector<SlotProbability> slotsProbabilities;
    std::vector<RarityProbability> rarityProbabilities;
    bool isAmmoDropAllowed = false, isGemDropAllowed = false;
    float ammoClipDropChance = 0, gemDropChance = 0;
    int gemDropMin = 0, gemDropMax = 0;

    std::vector<GearItem> GetItemData(const GearFactory& factory) const override;
    /// 0 unless the chest drops gems this time.
    int RollGems() const;

protected:
    void DescribeValues(Fields& fields) override;
};

/// Always holds the same items, one for each reward, and never drops ammunition or gems.
class PredefinedChestConfig : public ChestConfig {
public:
    struct GearReward {
        Asset<GearConfig> gear;
        GearRarity rarity = GearRarity::Common;

        void Describe(Fields& fields) { fields("gear", gear)("rarity", rarity); }
    };

    std::vector<GearReward> gearRewards;

    std::vector<GearItem> GetItemData(const GearFactory& factory) const override;

protected:
    void DescribeValues(Fields& fields) override;
};

}  // namespace Kestrane
