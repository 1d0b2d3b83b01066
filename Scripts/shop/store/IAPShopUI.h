#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/shop/offers/config/OfferRecords.h"

namespace Kestrane {

class IAPHelper;
class OfferTemplateVisualLookup;
class RatingHelper;
class ShopAmmoItem;
class ShopChestItem;
class ShopCurrencyItem;
class SpecialAmmoController;
class StoreOfferItem;
class Text;
class Toast;

/// The shop page: what the offer engine lists for the shop, as packs and as tiles in fixed sections. It shows an offline panel until
/// the shop is ready, and for good when the engine lists nothing. Packs come and go as they become eligible; tiles are made once.
class IAPShopUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_iap)(_rating)(_ammo); }

    void UpdateUI();

private:
    void OnCreate() override;
    void OnEnable() override;
    void SpawnShopItems();
    void UpdateContent();
    void ShowNoVideo();
    /// Where a section's tiles go: its "Tiles" child, or the section itself.
    static SceneObject& TilesOf(SceneObject& container);
    template <class Tile>
    Tile& Spawn(const Prefab<Tile>& prefab, const Ref<SceneObject>& container, const OfferShopItem& entry);

    Asset<OfferTemplateVisualLookup> _offerTemplateVisualLookup;
    Prefab<ShopChestItem> _chestItemTemplate, _freeChestItemTemplate;
    Prefab<ShopCurrencyItem> _currencyItemTemplate;
    Prefab<ShopAmmoItem> _ammoCrateItemTemplate;
    Ref<SceneObject> _offersContainer, _moneyItemsContainer, _gemItemsContainer, _chestItemsContainer, _offlineContainer,
        _dailyFreeItemsContainer, _ammoCrateItemsContainer;
    std::vector<Ref<Text>> _areaLabels;
    Ref<Toast> _noVideoToast;
    std::string _noVideoText = "No video yet. Try again soon!";

    Ref<IAPHelper> _iap;
    Ref<RatingHelper> _rating;
    Ref<SpecialAmmoController> _ammo;
    OrderedMap<std::string, Ref<StoreOfferItem>> _activePackOffers;
    bool _shopItemsSpawned = false;
};

}  // namespace Kestrane
