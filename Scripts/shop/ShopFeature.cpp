#include "Scripts/shop/ShopFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/shop/popups/HomeScreenOfferButton.h"
#include "Scripts/shop/timed_videos/TimedRvButton.h"
#include "Scripts/shop/top_up/TopUpUI.h"

namespace Kestrane {

void RegisterShop(Registry& registry) {
    registry.DataAssets<TimedRvConfigCurrency, TopUpConfig>();
    registry.Components<HomeScreenOfferButton, TimedRvController, MoneyRvButton, TopUpManager, TopUpUI>();
}

}  // namespace Kestrane
