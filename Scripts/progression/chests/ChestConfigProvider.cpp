/*
 * Ties chest kinds to their item names and to the chest assets stored in this object. Names go
 * through one table and kinds through one switch, so a lookup by name first becomes a kind and
 * then takes the same path as a lookup by kind. The two GetChestConfig overloads fall back to the
 * military chest on a miss, while the static lookups leave the miss to the caller.
 */
#include "Scripts/progression/chests/ChestConfigProvider.h"

#include <array>

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {
namespace {

struct ChestName {
    CurrencyType type;
    std::string_view itemName;
};

// A kind listed here must also have a case in Find, because the lookup by name dereferences Find's
// result without a check. Both searches stop at the first match, so kinds and names must stay
// unique.
constexpr std::array ChestNames{
    ChestName{CurrencyType::MilitaryChest, "chest_military"},
    ChestName{CurrencyType::EliteChest, "chest_elite"},
    ChestName{CurrencyType::CommandoChest, "chest_commando"},
    ChestName{CurrencyType::SupplyChest, "chest_supply"},
    ChestName{CurrencyType::WeaponChest, "chest_weapon"},
    ChestName{CurrencyType::TimedFreeChest, "chest_timed_free"},
    ChestName{CurrencyType::MissionChest1, "chest_mission1"},
    ChestName{CurrencyType::MissionChest2, "chest_mission2"},
    ChestName{CurrencyType::SantaBundleChest, "chest_santabundle1"},
};

}  // namespace

void ChestConfigProvider::Describe(Fields& fields) {
    fields("militaryChestConfig", militaryChestConfig)("eliteChestConfig", eliteChestConfig)("commandoChestConfig", commandoChestConfig);
    fields("supplyChestConfig", supplyChestConfig)("weaponChestConfig", weaponChestConfig)("timedFreeChestConfig", timedFreeChestConfig);
    fields("missionChest1Config", missionChest1Config)("missionChest2Config", missionChest2Config);
    fields("santaBundleChestConfig", santaBundleChestConfig);
}

std::string_view ChestConfigProvider::ItemName(CurrencyType type) {
    for (const auto& [kind, itemName] : ChestNames) {
        if (kind == type) return itemName;
    }
    // Logs nothing, so callers can use it to ask whether a currency is a chest at all.
    return {};
}

std::optional<CurrencyType> ChestConfigProvider::KindNamed(std::string_view itemName) {
    for (const auto& [kind, name] : ChestNames) {
        if (name == itemName) return kind;
    }
    return std::nullopt;
}

// Points at the field itself, so the result lives as long as this provider. Null means that the
// kind is no chest; a field with no asset assigned still gives a non-null pointer.
const Asset<ChestConfig>* ChestConfigProvider::Find(CurrencyType type) const {
    switch (type) {
        case CurrencyType::MilitaryChest: return &militaryChestConfig;
        case CurrencyType::EliteChest: return &eliteChestConfig;
        case CurrencyType::CommandoChest: return &commandoChestConfig;
        case CurrencyType::SupplyChest: return &supplyChestConfig;
        case CurrencyType::WeaponChest: return &weaponChestConfig;
        case CurrencyType::TimedFreeChest: return &timedFreeChestConfig;
        case CurrencyType::MissionChest1: return &missionChest1Config;
        case CurrencyType::MissionChest2: return &missionChest2Config;
        case CurrencyType::SantaBundleChest: return &santaBundleChestConfig;
        default: return nullptr;
    }
}

const Asset<ChestConfig>& ChestConfigProvider::GetChestConfig(CurrencyType type) const {
    if (const Asset<ChestConfig>* found = Find(type)) return *found;
    Log::Error(Format("No chest config found for currency type {0}, returning military chest config as default.", type));
    return militaryChestConfig;
}

const Asset<ChestConfig>& ChestConfigProvider::GetChestConfig(std::string_view itemName) const {
    // "chest_elite" becomes EliteChest, and Find then gives eliteChestConfig.
    if (const std::optional<CurrencyType> kind = KindNamed(itemName)) return *Find(*kind);
    Log::Error(Format("No chest config found for currency type {0}, returning military chest config as default.", itemName));
    return militaryChestConfig;
}

}  // namespace Kestrane
