/*
 * Builds the shop page from the offer list in two parts. SpawnShopItems makes the fixed tiles
 * once, when the IAP helper is initialized, and picks a section by how an offer is paid and what
 * it gives. UpdateContent compares the listed packs with the views kept in _activePackOffers, adds
 * those missing and destroys those outdated. It runs again when the page is enabled, after a
 * successful purchase and after a pack's rewards are granted.
 */
#include "Scripts/shop/store/IAPShopUI.h"

#include <algorithm>

#include "Engine/core/Format.h"
#include "Engine/core/Strings.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/effects/Toast.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/shop/offers/OfferAPI.h"
#include "Scripts/shop/purchases/IAPHelper.h"
#include "Scripts/shop/store/ShopItems.h"
#include "Scripts/shop/views/OfferTemplateVisualLookup.h"
#include "Scripts/shop/views/StoreOfferItem.h"

namespace Kestrane {
namespace {

bool IsPack(const OfferShopItem& entry) { return EqualsIgnoreCase(entry.type, "Pack"); }

}  // namespace

void IAPShopUI::Describe(Fields& fields) {
    fields("offerTemplateVisualLookup", _offerTemplateVisualLookup)("chestItemTemplate", _chestItemTemplate);
    fields("freeChestItemTemplate", _freeChestItemTemplate)("currencyItemTemplate", _currencyItemTemplate);
    fields("ammoCrateItemTemplate", _ammoCrateItemTemplate);
    fields("offersContainer", _offersContainer)("moneyItemsContainer", _moneyItemsContainer)("gemItemsContainer", _gemItemsContainer);
    fields("chestItemsContainer", _chestItemsContainer)("offlineContainer", _offlineContainer);
    fields("dailyFreeItemsContainer", _dailyFreeItemsContainer)("ammoCrateItemsContainer", _ammoCrateItemsContainer);
    fields("areaLabels", _areaLabels)("noVideoToast", _noVideoToast)("noVideoText", _noVideoText);
}

void IAPShopUI::OnCreate() {
    // Sections start hidden and Spawn shows one with its first tile, so a section that gets no
    // offer leaves no empty heading or gap.
    for (const Ref<SceneObject>& container : {_offersContainer, _moneyItemsContainer, _gemItemsContainer, _chestItemsContainer,
                                              _dailyFreeItemsContainer, _ammoCrateItemsContainer}) {
        if (container) container->SetActive(false);
    }
    if (_offlineContainer) _offlineContainer->SetActive(true);
    _iap->OnPurchaseSucceed.Subscribe(this, &IAPShopUI::UpdateUI);
    // The helper may have finished before this page was created, in which case waiting for its
    // event could leave the page offline.
    if (_iap->IsIAPInitialized()) {
        SpawnShopItems();
    } else {
        _iap->OnIAPInitialized.Subscribe(this, &IAPShopUI::SpawnShopItems);
    }
}

void IAPShopUI::OnEnable() { UpdateUI(); }

SceneObject& IAPShopUI::TilesOf(SceneObject& container) {
    SceneObject* tiles = container.Find("Tiles");
    return tiles ? *tiles : container;
}

template <class Tile>
Tile& IAPShopUI::Spawn(const Prefab<Tile>& prefab, const Ref<SceneObject>& container, const OfferShopItem& entry) {
    // Done here rather than by the caller, so a section becomes visible exactly when it has
    // something to hold.
    container->SetActive(true);
    Tile& tile = prefab.Instantiate(&TilesOf(*container));
    tile.Object().SetName(entry.shopItemId);
    tile.OnVideoMissing.Subscribe(this, &IAPShopUI::ShowNoVideo);
    return tile;
}

void IAPShopUI::SpawnShopItems() {
    // Tiles are never removed here, so a second run would add duplicates.
    if (_shopItemsSpawned) return;
    _shopItemsSpawned = true;
    std::vector<OfferShopItem> entries = OfferAPI::GetShopOffers();
    // The offline panel stays up, and since the flag is already set, the tiles are not tried again
    // later.
    if (entries.empty()) return;
    _offlineContainer->SetActive(false);
    UpdateContent();

    // Lower priority comes first and equal ones keep the order of the offer list: priorities 2, 1,
    // 2 become 1, then the first 2, then the second.
    std::ranges::stable_sort(entries, {}, &OfferShopItem::priority);
    int gemIndex = 0, moneyIndex = 0;
    for (const OfferShopItem& entry : entries) {
        const Offer& offer = entry.offer;
        if (offer.offerID.empty() || IsPack(entry)) continue;
        CurrencyType currency;
        const bool single = _iap->IsSingleCurrencyItem(offer, currency);
        // Tested before the kind of goods, because a chest or currency paid with a video belongs
        // in the daily free section and not among the priced tiles.
        if (_iap->IsRvItem(offer)) {
            if (_iap->IsChest(offer)) {
                Spawn(_freeChestItemTemplate, _dailyFreeItemsContainer, entry).Setup(offer);
            } else if (single) {
                Spawn(_currencyItemTemplate, _dailyFreeItemsContainer, entry).Setup(offer, currency, 0);
            }
        } else if (_ammo->IsEnabled() && _iap->IsAmmoCrate(offer)) {
            Spawn(_ammoCrateItemTemplate, _ammoCrateItemsContainer, entry).Setup(offer);
        } else if (_iap->IsChest(offer)) {
            Spawn(_chestItemTemplate, _chestItemsContainer, entry).Setup(offer);
        } else if (single && currency == CurrencyType::Gem) {
            // Counting up before use gives the first priced gem tile picture index 1 and the
            // second 2. Index 0 goes to the tiles paid with a video. Money counts separately.
            Spawn(_currencyItemTemplate, _gemItemsContainer, entry).Setup(offer, currency, ++gemIndex);
        } else if (single) {
            Spawn(_currencyItemTemplate, _moneyItemsContainer, entry).Setup(offer, currency, ++moneyIndex);
        }
    }
}

void IAPShopUI::ShowNoVideo() {
    if (_noVideoToast) _noVideoToast->Show(_noVideoText);
}

void IAPShopUI::UpdateUI() {
    UpdateContent();
    // Leagues count from 0, while players see areas from 1: league 0 reads "Area 1".
    const std::string area = Format("Area {0}", _rating->CurrentLeague() + 1);
    for (const Ref<Text>& label : _areaLabels) {
        if (label) label->SetText(area);
    }
}

void IAPShopUI::UpdateContent() {
    // OnEnable can lead here before the shop is ready; the packs are then made by SpawnShopItems.
    if (!_iap->IsIAPInitialized()) return;
    std::vector<OfferShopItem> packs;
    for (OfferShopItem& entry : OfferAPI::GetShopOffers()) {
        if (!entry.offer.offerID.empty() && !entry.shopItemId.empty() && IsPack(entry)) packs.push_back(std::move(entry));
    }
    std::ranges::stable_sort(packs, {}, &OfferShopItem::priority);

    for (const OfferShopItem& pack : packs) {
        // A pack that already has a live view keeps it, so refreshing does not disturb a buy in
        // progress. An entry whose view is gone falls through and gets a new one.
        if (const Ref<StoreOfferItem>* view = _activePackOffers.Find(pack.shopItemId); view && *view) continue;
        const Prefab<StoreOfferItem> prefab = _offerTemplateVisualLookup->GetShopTemplate(pack.assetId);
        if (!prefab) {
            Log::Error(Format("IAPShopUI: no shop view template is configured for asset id '{0}' (shop item '{1}') in {2}.", pack.assetId,
                              pack.shopItemId, _offerTemplateVisualLookup->Name()));
            continue;
        }
        StoreOfferItem& view = prefab.Instantiate(&TilesOf(*_offersContainer));
        view.Object().SetName(pack.shopItemId);
        view.Setup(pack.offer);
        // This second refresh removes a pack that was kept only because it was still buying when
        // the purchase succeeded.
        view.OnRewardsGranted.Subscribe(this, &IAPShopUI::UpdateUI);
        _activePackOffers[pack.shopItemId] = &view;
    }
    // Runs after the additions and drops entries whose view is dead, or whose pack is no longer
    // listed and not being bought.
    _activePackOffers.EraseIf([&](const auto& stored) {
        const bool eligible =
            std::ranges::any_of(packs, [&](const OfferShopItem& pack) { return EqualsIgnoreCase(pack.shopItemId, stored.first); });
        // A pack that was just bought stays in place until its rewards have been shown, so that the pack below does not slide
        // under a second tap.
        if (stored.second && (eligible || stored.second->IsBuying())) return false;
        if (stored.second) stored.second->Object().Destroy();
        return true;
    });
    _offersContainer->SetActive(!_activePackOffers.empty());
}

}  // namespace Kestrane
