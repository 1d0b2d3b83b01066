#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/shop/offers/config/OfferRecords.h"
#include "Scripts/shop/purchases/IAPHelper.h"

namespace Kestrane {

class Animator;
class ChestConfigProvider;
class GearDisplay;
class GearFactory;
class RewardView;
class SpecialAmmoController;
class TabsManager;
class Text;

/// What an offer view's main button does: buy, close, or close and open the shop. A pop-up's first button setting picks it.
KESTRANE_ENUM(PopupButtonActionType, Purchase, Close, Shop);

/// An offer pack, as a pop-up on the home screen or as a pack in the shop. It plays an intro and then a loop, buys through `IAPHelper`
/// and closes with an animation. Subclasses show the contents. A view bought from, or closing, ignores further taps.
class StoreOfferItem : public Component {
public:
    static constexpr float CloseSeconds = 0.5f;

    Event<> OnPurchaseClicked;
    Event<> OnPurchaseSucceed;  ///< Paid and granted.
    Event<> OnRewardsGranted;   ///< The rewards bought here have been shown.
    Event<> OnClosed;           ///< At most once for each subscription.

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override { services(_iap).Optional(_tabs); }

    /// `buttons` are a pop-up's settings; without any, the template's action holds.
    void Setup(const Offer& storeItem, const std::vector<std::string>* buttons = nullptr);
    void HandlePurchaseClicked();
    void HandleCloseClicked();

    /// From the tap on its buy button until what it bought has been shown, or the buy failed.
    bool IsBuying() const { return _isBuying; }

    std::string AnalyticsLocation() const { return _isInPopup ? std::string(AnalyticsOfferKey()) + "_popup" : "shop_screen"; }
    std::string IapGameLocation() const { return _isInPopup ? AnalyticsLocation() : "shop"; }
    std::string GrantRewardsPlacement() const { return (_isInPopup ? "popup_" : "shop_") + std::string(AnalyticsOfferKey()); }
    static PopupButtonActionType ParseButtonAction(std::string_view button);

protected:
    virtual void RefreshRewardDisplay() = 0;
    virtual std::string_view AnalyticsOfferKey() const = 0;
    void OnEnable() override;
    void OnDisable() override { _waitingForIntro = false; }
    void Update() override;

    Ref<IAPHelper> _iap;
    Offer _boundItem;
    OrderedMap<CurrencyType, int> _rewards;

private:
    void Close();

    bool _isInPopup = false;
    Ref<Text> _priceText, _bonusText;
    Ref<SceneObject> _bonusSticker;
    Ref<Animator> _animator, _chestAnimation;
    std::string _initialAnimation, _loopingAnimation;
    PopupButtonActionType _buttonActionType = PopupButtonActionType::Purchase;
    Ref<TabsManager> _tabs;
    bool _isInitialized = false, _waitingForIntro = false, _isBuying = false, _isClosing = false;
};

/// Its rewards one by one, in tiles.
class StarterPack : public StoreOfferItem {
public:
    void Describe(Fields& fields) override;

private:
    void RefreshRewardDisplay() override;
    std::string_view AnalyticsOfferKey() const override { return "starter_pack"; }

    std::vector<Ref<RewardView>> _rewardViews;
};

/// How many items its chest holds.
class WeaponPack : public StoreOfferItem {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void RefreshRewardDisplay() override;
    std::string_view AnalyticsOfferKey() const override { return "weapon_pack"; }

    Ref<Text> _itemsCountText;
    std::string _itemsCountFormat = "Items inside <b>x{0}</b>";
    Ref<ChestConfigProvider> _chestConfigs;
};

/// How many ammunition clips its crates hold.
class AmmoPack : public StoreOfferItem {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void RefreshRewardDisplay() override;
    std::string_view AnalyticsOfferKey() const override { return "ammo_pack"; }

    Ref<Text> _itemsCountText;
    std::string _itemsCountFormat = "Ammo clips inside <b>x{0}</b>";
    Ref<SpecialAmmoController> _ammo;
};

/// The gear that its chests hold, item by item.
class SantaBundleOffer : public StoreOfferItem {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void RefreshRewardDisplay() override;
    std::string_view AnalyticsOfferKey() const override { return "santa_bundle"; }

    std::vector<Ref<GearDisplay>> _gearSlots;
    Ref<GearFactory> _gearFactory;
    Ref<ChestConfigProvider> _chestConfigs;
};

}  // namespace Kestrane
