#pragma once

#include "Engine/core/Enum.h"

namespace Kestrane {

/// Every kind of reward, not only currencies. The numbers are stored, and the names go to analytics.
KESTRANE_ENUM(CurrencyType, Money, Gem, MilitaryChest, EliteChest, CommandoChest, SupplyChest, Health, Trophy, WeaponChest, TimedFreeChest,
              MissionChest1, MissionChest2, VictoryPathChest1, VictoryPathChest2, VictoryPathChest3, VictoryPathChest4, VictoryPathChest5,
              VictoryPathChest6, SantaBundleChest);

namespace CurrencyTypeKind {

constexpr bool IsMoneyOrGem(CurrencyType type) { return type == CurrencyType::Money || type == CurrencyType::Gem; }

constexpr bool IsChest(CurrencyType type) {
    using enum CurrencyType;
    return (type >= MilitaryChest && type <= SupplyChest) || (type >= WeaponChest && type <= SantaBundleChest);
}

}  // namespace CurrencyTypeKind

}  // namespace Kestrane
