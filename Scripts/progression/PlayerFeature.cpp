/*
 * Registers the component types for the player's currencies and their labels in a single call on
 * the registry.
 */
#include "Scripts/progression/PlayerFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/progression/currencies/BalanceLabels.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"

namespace Kestrane {

void RegisterPlayer(Registry& registry) {
    registry.Components<Currency, CurrenciesManager, MoneyRewardProvider, CurrencyUI, PrefsIntLabel, CurrencyLabel>();
}

}  // namespace Kestrane
