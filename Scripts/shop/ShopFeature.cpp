/*
 * Names the shop's types to the engine's registry, data assets in one call and components in the
 * others. The types are passed as template arguments, which is why their headers are included
 * above. The function keeps no state of its own and leaves everything to the registry it is given.
 */
#include "Scripts/shop/ShopFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/shop/comeback/ComebackPack.h"
#include "Scripts/shop/popups/HomeScreenOfferButton.h"
#include "Scripts/shop/popups/IAPPopupController.h"
#include "Scripts/shop/purchases/IAPHelper.h"
#include "Scripts/shop/purchases/RewardView.h"
#include "Scripts/shop/store/IAPShopUI.h"
#include "Scripts/shop/store/ShopIconData.h"
#include "Scripts/shop/store/ShopItemRvTimer.h"
#include "Scripts/shop/store/ShopItems.h"
#include "Scripts/shop/timed_videos/TimedRvButton.h"
#include "Scripts/shop/top_up/TopUpUI.h"
#include "Scripts/shop/totem/TotemOfferPopup.h"
#include "Scripts/shop/views/OfferTemplateVisualLookup.h"
#include "Scripts/shop/views/PriceButton.h"
#include "Scripts/shop/views/StoreOfferItem.h"

namespace Kestrane {

void RegisterShop(Registry& registry) {
    registry
        .DataAssets<IAPOfferIdsConfig, ShopIconData, OfferTemplateVisualLookup, TimedRvConfigChest, TimedRvConfigCurrency, TopUpConfig>();
    // Reward tiles, price buttons and offer packs; the store page's own items follow in the next
    // call.
    registry.Components<IAPHelper, RewardView, PriceButton, StarterPack, WeaponPack, AmmoPack, SantaBundleOffer>();
    registry.Components<IAPShopUI, ShopChestItem, ShopCurrencyItem, ShopAmmoItem, ShopItemRvTimer>();
    registry.Components<HomeScreenOfferButton, IAPPopupController, TotemOfferPopup, TotemOfferStep, TotemOfferCountdownView>();
    // ComebackPack belongs here although the match code reaches it through an interface.
    registry
        .Components<ComebackPack, TimedRvController, MoneyRvButton, GemRvButton, ChestRvButton, TopUpManager, TopUpUI, TopUpOfferItem>();
}

}  // namespace Kestrane
