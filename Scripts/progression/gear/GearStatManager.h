#pragma once

#include <map>
#include <optional>
#include "Engine/core/Gradient.h"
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

/// The colours that an item of one rarity is painted in, wherever it is shown.
struct RarityColor {
    GearRarity Rarity = GearRarity::Common;
    Color BaseColor, HighlightColor, TitleColor, BorderGradientLight, BorderGradientDark;
    Kestrane::Gradient Gradient;  ///< Over the life of the particles that go with the item.

    void Describe(Fields& fields) {
        fields("Rarity", Rarity)("BaseColor", BaseColor)("HighlightColor", HighlightColor)("TitleColor", TitleColor);
        fields("BorderGradientLight", BorderGradientLight)("BorderGradientDark", BorderGradientDark)("Gradient", Gradient);
    }
};

/// The small picture that tells an item's slot.
struct SlotIcon {
    GearSlot Slot = GearSlot::Weapon;
    Asset<Sprite> Icon;

    void Describe(Fields& fields) { fields("Slot", Slot)("Icon", Icon); }
};

/// The stat table, by slot and rarity, and the look of each rarity and slot.
///
/// Each key may be given once in each list: a key given twice is a mistake in the file, and the first lookup throws.
class GearStatProvider : public DataAsset {
public:
    void Describe(Fields& fields) override { fields("slotStatRarity", _slots)("rarityColors", _rarityColors)("slotIcons", _slotIcons); }
    /// For an item outside the table: an error, and data that gives nothing and allows no level.
    StatData GetStatData(const GearData& item) const;
    /// None, after an error, for a rarity without colours: the views then leave their colours as they are.
    const RarityColor* GetRarityColorData(GearRarity rarity) const;
    /// None, after an error, for a slot without a picture.
    Asset<Sprite> GetSlotIcon(GearSlot slot) const;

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
    /// The three lists by key, made together at the first lookup.
    struct Tables {
        std::map<std::pair<GearSlot, GearRarity>, StatData> stats;
        std::map<GearRarity, const RarityColor*> colors;
        std::map<GearSlot, Asset<Sprite>> icons;
    };

    const Tables& Lookup() const;

    std::vector<SlotStatRarityData> _slots;
    std::vector<RarityColor> _rarityColors;
    std::vector<SlotIcon> _slotIcons;
    mutable std::optional<Tables> _tables;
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
