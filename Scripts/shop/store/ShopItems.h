#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/shop/purchases/IAPHelper.h"

namespace Kestrane {

class ChestConfig;
class ChestConfigProvider;
class Image;
class ITopUp;
class PriceButton;
class Selectable;
class ShopIconData;
class ShopItemRvTimer;
class SpecialAmmoController;
class Text;

/// What every shop tile shares: its offer, its buy button, and that a tap waits for the buy it started, so that a double tap buys
/// once. A buy that lacks gems offers the gem top-up instead.
class ShopItem : public Component {
public:
    Event<> OnPurchaseClicked;
    /// A video-priced tile was tapped while no video was ready, so nothing was bought.
    Event<> OnVideoMissing;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("Purchase", this, &ShopItem::Purchase); }
    void Inject(Container& services) override { services(_iap).Optional(_topUp); }

    const Offer& BoundOffer() const { return _offer; }
    /// A buy is under way: its video, or the show of what it gave.
    bool IsBuying() const { return _isBuying; }

protected:
    struct BuyArguments {
        std::string rvPlacement, gemSpendReason, placement;
        std::optional<std::string> acquisitionSource;
    };

    virtual BuyArguments Arguments() const = 0;
    virtual void OnBought() {}
    void Bind(const Offer& offer);
    bool IsVideo() const { return _purchaseType == PurchaseType::RewardedAd; }

    Ref<IAPHelper> _iap;
    Offer _offer;
    PurchaseType _purchaseType = PurchaseType::IAP;
    Ref<PriceButton> _priceButton;
    Ref<ShopItemRvTimer> _rewardTimer;
    Ref<Image> _iconImage, _backgroundImage;

private:
    void Purchase();

    Ref<ITopUp> _topUp;
    bool _isBuying = false;
};

/// A chest: for gems, or once a while for a video.
class ShopChestItem : public ShopItem {
public:
    static constexpr std::string_view RvPlacementId = "shop_rv_chest_item", GemSpendReason = "shop_chest_item";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Setup(const Offer& offer);

private:
    BuyArguments Arguments() const override;
    void OnBought() override;

    Ref<Text> _countText, _titleText;
    Ref<ChestConfigProvider> _chestConfigs;
};

/// A pack of money or gems: for real money, gems or a video. Money is shown for the current arena.
class ShopCurrencyItem : public ShopItem {
public:
    static constexpr std::string_view GemSpendReason = "shop_currency_item";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Setup(const Offer& offer, CurrencyType currency, int itemIndex);
    int RewardAmount() const { return _rewardAmount; }

private:
    void OnEnable() override;
    BuyArguments Arguments() const override;
    void OnBought() override;
    void UpdateAmount();

    Ref<Text> _countText;
    Asset<ShopIconData> _shopIconData;
    Ref<RatingHelper> _rating;
    Ref<TimedRvController> _timedRv;
    CurrencyType _rewardCurrencyType = CurrencyType::Money;
    int _itemIndex = 0, _rewardAmount = 0;
    bool _isInitialized = false;
    std::string _rvPlacementId = "shop_rv_currency_item";
};

/// A crate of special-ammunition clips, for gems; locked until the first type of special ammunition unlocks.
class ShopAmmoItem : public ShopItem {
public:
    static constexpr std::string_view GemSpendReason = "shop_ammo_crate";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Setup(const Offer& offer);

private:
    void OnEnable() override;
    BuyArguments Arguments() const override;
    void UpdateLock();

    Ref<Text> _titleText, _clipsCountText;
    Ref<SceneObject> _lockedView;
    Ref<Selectable> _purchaseButton;
    Ref<SpecialAmmoController> _ammo;
    bool _isInitialized = false;
};

}  // namespace Kestrane
