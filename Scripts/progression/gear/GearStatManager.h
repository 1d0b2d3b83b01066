#pragma once

#include "Scripts/progression/gear/GearData.h"
#include "Scripts/progression/gear/GearPrices.h"
#include "Scripts/progression/skins/IWallet.h"

namespace Kestrane {

struct StatData {
    int MaxLevel = 20;  ///< Counted from 1.
    int BaseStat = 25;  ///< Hit points or damage at the first level.
    int StatStep = 5;   ///< What each level adds.

    void Describe(Fields& fields) { fields("MaxLevel", MaxLevel)("BaseStat", BaseStat)("StatStep", StatStep); }
};

/// The stat table, by slot and rarity.
class GearStatProvider : public DataAsset {
public:
    void Describe(Fields& fields) override { fields("slotStatRarity", _slots); }
    /// For an item outside the table: an error, and data that gives nothing and allows no level.
    StatData GetStatData(const GearData& item) const;

private:
    struct StatRarityData {
        GearRarity rarity = GearRarity::Common;
        StatData data;

        void Describe(Fields& fields) { fields("Rarity", rarity)("StatData", data); }
    };
    struct SlotStatRarityData {
        GearSlot slot = GearSlot::Eyebrows;
        std::vector<StatRarityData> rarities;

        void Describe(Fields& fields) { fields("Slot", slot)("StatRarityData", rarities); }
    };

    std::vector<SlotStatRarityData> _slots;
};

/// What an item gives, and what its next level costs.
class GearStatManager {
public:
    GearStatManager(const GearStatProvider& provider, const GearPriceByLevelConfig& prices, const GearPriceFactorConfig& factors)
        : _provider(provider), _prices(prices), _factors(factors) {}

    const GearStatProvider& Provider() const { return _provider; }
    int GetStatValue(const GearData& item) const { return GetStatValue(item, item.CurrentLevel); }
    int GetStatValue(const GearData& item, int level) const;
    int GetLevelUpPrice(const GearData& item) const { return GetLevelUpPrice(item, item.CurrentLevel); }
    int GetLevelUpPrice(const GearData& item, int level) const;

private:
    const GearStatProvider& _provider;
    const GearPriceByLevelConfig& _prices;
    const GearPriceFactorConfig& _factors;
};

/// The two checks that a level-up must pass.
class GearUpgradeController {
public:
    GearUpgradeController(const GearStatManager& stats, const IWallet& wallet) : _stats(stats), _wallet(wallet) {}

    bool ValidateLevelCap(const GearData& item) const { return item.CurrentLevel < _stats.Provider().GetStatData(item).MaxLevel - 1; }
    bool ValidatePrice(const GearData& item) const { return _wallet.Money() >= _stats.GetLevelUpPrice(item); }

private:
    const GearStatManager& _stats;
    const IWallet& _wallet;
};

}  // namespace Kestrane
