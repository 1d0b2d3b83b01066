/*
 * Declares the gear types to the registry and binds the gear services to the container. One setup
 * asset supplies the drawable elements, the default weapon, the stats and the prices, and the
 * factories pass its parts to the services. EquipmentManager depends on the database, the stats,
 * the merges and the scene's UpgradeManager, so creating it brings those together.
 */
#include "Scripts/progression/gear/GearFeature.h"

#include "Engine/scene/Container.h"
#include "Engine/scene/Registry.h"
#include "Scripts/progression/chests/ChestConfigProvider.h"
#include "Scripts/progression/chests/GearChestController.h"
#include "Scripts/progression/gear/EquipmentManager.h"
#include "Scripts/progression/gear/GearDebugHelper.h"
#include "Scripts/progression/gear/GearFactory.h"
#include "Scripts/progression/gear/GearMergeController.h"
#include "Scripts/progression/gear/GearStatManager.h"
#include "Scripts/progression/gear/UpgradeManager.h"
#include "Scripts/progression/gear/screens/GearUI.h"
#include "Scripts/progression/gear/screens/StatViews.h"
#include "Scripts/progression/gear/suggestion/ItemUpgradeSuggestionController.h"
#include "Scripts/progression/gear/suggestion/ItemUpgradeSuggestionUI.h"

namespace Kestrane {
namespace {

// The tuning that BindGear hands out to the services.
struct GearSetup : DataAsset {
    std::vector<SlotSet> slotSets;
    Asset<GearConfig> defaultWeapon;
    Asset<GearStatProvider> stats;
    Asset<GearPriceByLevelConfig> prices;
    Asset<GearPriceFactorConfig> factors;

    void Describe(Fields& fields) override {
        // The strings are the keys in the data, and some differ from the field names: stats is
        // read from gearStatProvider, prices from gearPriceByLevelConfig. Renaming a string would
        // break existing data; renaming a field would not.
        fields("slotSets", slotSets)("defaultWeapon", defaultWeapon)("gearStatProvider", stats);
        fields("gearPriceByLevelConfig", prices)("gearPriceFactorConfig", factors);
    }
};

}  // namespace

void RegisterGear(Registry& registry) {
    registry.Components<UpgradeManager, GearDisplay, GearPopUp, MergeUI, MergeCompleteUI, GearUI, GearChestUnlockUI, GearChestController>();
    registry.Components<ItemUpgradeSuggestionController, ItemUpgradeSuggestionUI, StatDisplay, StatChangeEffect, StatHolder>();
    registry.DataAssets<RandomChestConfig, PredefinedChestConfig, ChestConfigProvider, LevelUpSuggestionConfig>();
    registry.DataAssets<GearDamageStatEffect, GearHealthStatEffect, GearPriceByLevelConfig, GearPriceFactorConfig>();
}

void BindGear(Container& container) {
    const auto setup = Asset<GearSetup>::Load("Config/Gear/Gear");
    container.BindFromScene<UpgradeManager>().As<IPlayerStrength, ICharacterUpgrades>();
    container.BindAsset(Asset<ChestConfigProvider>::Load("Config/Chests/ChestConfigProvider"));
    container.BindFromScene<GearChestController>().As<IChestTrack>();
    container.BindFromScene<ItemUpgradeSuggestionController>().As<IUpgradeSuggestion>();
    // The factories capture setup by copy, because they may run after BindGear has returned and
    // its local is gone.
    container.BindFactory<GearFactory>([setup] { return std::make_shared<GearFactory>(setup->slotSets); });
    container.BindFactory<GearDatabase>([setup] { return std::make_shared<GearDatabase>(setup->defaultWeapon); });
    container.BindFactory<GearStatManager>(
        [setup] { return std::make_shared<GearStatManager>(*setup->stats, *setup->prices, *setup->factors); });
    container.BindNew<GearUpgradeController, GearStatManager, IWallet>();
    container.BindNew<GearMergeController>();
    // The types after the first follow the order of the constructor's parameters. It is created
    // eagerly because its constructor does real work: it restores the worn items, applies their
    // stats and arms a player without a weapon.
    container.BindNew<EquipmentManager, GearDatabase, GearStatManager, GearMergeController, UpgradeManager>()
        .As<IPlayerEquipment, IWornGear>()
        .Eagerly();
    // Eager as well, since its console commands appear only when Inject runs.
    container.BindNew<GearDebugHelper>().Eagerly();
}

}  // namespace Kestrane
