#pragma once

#include "Scripts/progression/chests/ChestConfig.h"

namespace Kestrane {

/// Turns a chest kind, or the item name that offers, missions and rewards carry ("chest_military"), into its chest. Whatever it does
/// not know gives the military chest, with an error logged.
class ChestConfigProvider : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const Asset<ChestConfig>& GetChestConfig(CurrencyType type) const;
    /// Names are compared exactly.
    const Asset<ChestConfig>& GetChestConfig(std::string_view itemName) const;
    /// The item name of a chest kind; empty for what is not a chest.
    static std::string_view ItemName(CurrencyType type);
    /// The chest kind of an item name, compared exactly; nothing for what is not a chest.
    static std::optional<CurrencyType> KindNamed(std::string_view itemName);

private:
    const Asset<ChestConfig>* Find(CurrencyType type) const;

    Asset<ChestConfig> militaryChestConfig, eliteChestConfig, commandoChestConfig, supplyChestConfig, weaponChestConfig,
        timedFreeChestConfig, missionChest1Config, missionChest2Config, santaBundleChestConfig;
};

}  // namespace Kestrane
