/*
 * Makes the configs and components of boosters and special ammunition known to the engine's
 * registry, in a single call.
 */
#include "Scripts/progression/loadout/LoadoutFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/progression/ammo/AmmoUnlockPopup.h"
#include "Scripts/progression/boosters/BoosterChestPopup.h"
#include "Scripts/progression/loadout/LoadoutPopup.h"
#include "Scripts/progression/loadout/LoadoutPreview.h"
#include "Scripts/progression/loadout/MenuButtons.h"

namespace Kestrane {

// A new type goes in the list of its kind: configs with the data assets, buttons, popups and
// controllers with the components.
void RegisterLoadout(Registry& registry) {
    registry.DataAssets<BoostersConfig, BotBoostersConfig, SpecialAmmoConfig, SpecialAmmoTypesConfig, BotSpecialAmmoConfig>();
    registry.DataAssets<AmmoCrateShopConfig>();
    registry.Components<BoosterController, BoosterButton, BoosterOffers, BoosterChestPopup>();
    registry.Components<SpecialAmmoController, SpecialAmmoButton, AmmoInventoryPopup, AmmoDetailsPopup, AmmoUnlockPopup>();
    registry.Components<LoadoutPopup, LoadoutPreview, AmmoInventoryButton, BoosterMenuButton>();
}

}  // namespace Kestrane
