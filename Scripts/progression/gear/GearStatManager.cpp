/*
 * Answers what a gear item is worth, what its next level costs and how its rarity and slot look.
 * The provider turns its three described lists into maps at the first lookup and serves later
 * calls from them. The manager combines that data with a level that starts at 0.
 */
#include "Scripts/progression/gear/GearStatManager.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Math.h"

namespace Kestrane {

const GearStatProvider::Tables& GearStatProvider::Lookup() const {
    if (_tables) return *_tables;
    Tables tables;
    // `emplace` refuses a key that is already there. The tables are still local at that point, so
    // a throw leaves `_tables` empty and the next lookup builds, and throws, again.
    const auto once = [this](auto& table, const auto& key, auto value, const std::string& what, std::string_view list) {
        if (!table.emplace(key, std::move(value)).second) throw AssetError(Format("{0}: {1} is given twice in {2}", Name(), what, list));
    };
    // The key is the pair, so a slot may appear in two entries as long as no rarity repeats within
    // it.
    for (const auto& [slot, rarities] : _slots) {
        for (const auto& [rarity, data] : rarities) {
            once(tables.stats, std::pair{slot, rarity}, data, Format("{0} {1}", slot, rarity), "slotStatRarity");
        }
    }
    // The map keeps pointers into `_rarityColors`, so that vector must not change once the tables
    // exist.
    for (const RarityColor& colors : _rarityColors) once(tables.colors, colors.Rarity, &colors, EnumName(colors.Rarity), "rarityColors");
    for (const auto& [slot, icon] : _slotIcons) once(tables.icons, slot, icon, EnumName(slot), "slotIcons");
    return _tables.emplace(std::move(tables));
}

StatData GearStatProvider::GetStatData(const GearData& item) const {
    const auto& stats = Lookup().stats;
    if (const auto found = stats.find({item.Slot(), item.Rarity}); found != stats.end()) return found->second;
    Log::Error(Format("{0} {1} is not a key", EnumName(item.Slot()), EnumName(item.Rarity)));
    // The zeros are written out because a default `StatData` would allow 20 levels. With a
    // `MaxLevel` of 0, `ValidateLevelCap` asks for a level below -1.
    return {0, 0, 0};
}

const RarityColor* GearStatProvider::GetRarityColorData(GearRarity rarity) const {
    const auto& colors = Lookup().colors;
    if (const auto found = colors.find(rarity); found != colors.end()) return found->second;
    Log::Error(Format("{0} has no color data", rarity));
    return nullptr;
}

Asset<Sprite> GearStatProvider::GetSlotIcon(GearSlot slot) const {
    const auto& icons = Lookup().icons;
    if (const auto found = icons.find(slot); found != icons.end()) return found->second;
    Log::Error(Format("{0} has no icon", slot));
    return {};
}

int GearStatManager::GetStatValue(const GearData& item, int level) const {
    const StatData data = _provider.GetStatData(item);
    // With a base of 25 and a step of 5, level 3, shown to the player as 4, gives 25 + 3 * 5 = 40.
    return data.BaseStat + level * data.StatStep;
}

int GearStatManager::GetLevelUpPrice(const GearData& item, int level) const {
    // Rounding comes after the product: a price of 150 at a factor of 1.5 costs 225.
    return RoundToInt(_factors.GetFactor(item.Slot(), item.Rarity) * float(_prices.GetPrice(level)));
}

}  // namespace Kestrane
