#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/shop/offers/config/OfferRecords.h"
#include "Scripts/shop/purchases/PurchaseRecords.h"
#include "Scripts/shop/timed_videos/TimedRvController.h"

namespace Kestrane {

class ChestConfigProvider;
class CurrenciesManager;
class GameManager;
class GearChestController;
class PendingOfferRewardMenuAction;
class RatingHelper;
class TotemOfferController;

/// The ids of the offers that the game looks for by name.
class IAPOfferIdsConfig : public DataAsset {
public:
    std::string defeatScreenOfferId = "defeat_screen_offer1";
    std::string totemOfferStep1Id = "totem_offer_1", totemOfferStep2Id = "totem_offer_2", totemOfferStep3Id = "totem_offer_3";
    std::string totemOfferAllId = "totem_offer_all";

    void Describe(Fields& fields) override;
};

/// An offer sold in steps, with a bundle of the steps left (the totem). A real-money buy asks it what to grant, and tells it what was
/// bought; bind it as this interface.
class IStepOfferPurchases {
public:
    /// The offer itself, or for the bundle a copy that holds the items of the steps not bought yet.
    virtual Offer GetOfferToGrant(const Offer& offer) = 0;
    /// Called for every real-money grant; ignores offers that are not its own.
    virtual void RecordPurchase(const Offer& offer) = 0;

protected:
    ~IStepOfferPurchases() = default;
};

/// Every buy of the shop side: it charges an offer of the offer engine by its price type, grants its contents at once and then shows
/// them, or keeps them for the home screen. Inject it into any view that buys:
///
///     PurchaseRewardContext context{.Placement = "shop_gem_item", .WorldPosition = Object().Position(), .Location = "shop_screen",
///                                   .Owner = &Object()};
///     _iap->Purchase(offer, "shop_gem_item", "shop_currency_item", [](bool bought) { ... }, "shop", std::move(context));
///
/// A buy is done when `onCompleted` is called: everything has been paid and granted then, and saved with the same frame, while the
/// presentation may still be running or waiting. Gems are checked but never topped up here; ask `TopUpManager` first. A video that no
/// ad can show calls nothing back. An offer priced in real money is granted on the buy itself: no store takes payment.
class IAPHelper : public Component {
public:
    static constexpr std::string_view TopUpGemOfferId = "gem_rv_topup";
    static constexpr std::string_view AmmoCratePrefix = "ammo_crate_";  ///< Of an offer item that is a crate of clips, and its size.

    Event<> OnIAPInitialized;   ///< Once, when the offer engine is ready.
    Event<> OnPurchaseSucceed;  ///< After every real-money grant, before its presentation.

    void Describe(Fields& fields) override { fields("offerIdsConfig", _offerIdsConfig); }
    void Inject(Container& services) override;

    /// The shop is ready: the offer engine has its offers.
    bool IsIAPInitialized() const { return _isInitialized; }
    const IAPOfferIdsConfig& OfferIdsConfig() const { return *_offerIdsConfig; }

    /// The buy action of every view. `rvPlacement` names the video of an offer paid by one; `gemSpendReason` the spending of gems;
    /// `gameLocation` is the analytics location of that spending.
    void Purchase(const Offer* item, const std::string& rvPlacement, const std::string& gemSpendReason,
                  std::function<void(bool)> onCompleted, const std::string& gameLocation, PurchaseRewardContext rewardContext);
    /// Shows a video when that kind's cooldown is over; when it is watched, restarts the cooldown and calls back true.
    void PurchaseTimedRv(TimedRvType timedRvType, const std::string& rvPlacement, std::function<void(bool)> onCompleted);
    /// Grants the contents now and shows nothing.
    GrantedRewards ApplyRewards(const Offer& item, const std::string& placement, const std::string& location,
                                const std::optional<std::string>& acquisitionSource, const std::string& rvPlacement);
    /// Grants, then runs `onGranted`, then shows or queues the rewards by `mode`, then calls back true.
    void DeliverPurchase(const Offer& grantOffer, const PurchaseRewardContext& context, PurchaseRewardMode mode,
                         std::function<void(bool)> onCompleted, std::function<void()> onGranted);

    /// `Defer` without a context, an owner that is gone or hidden, or outside the home screen's state.
    PurchaseRewardMode GetEffectiveRewardMode(const PurchaseRewardContext* context) const;
    /// Flies the currencies, then opens the chests and then the crates one after another.
    void PresentRewards(GrantedRewards granted, Vec3 worldPosition, std::function<void()> onComplete);
    /// Lets the balance labels catch up without showing anything.
    void SkipPresentation(const GrantedRewards& granted);
    /// A presentation's chests or crates are about to open, once its currencies' icons have flown. Nothing covers the home screen
    /// until they do, so a match started now would have them open over it.
    bool HasChestsDue() const;

    // What views ask of an offer.
    PurchaseType GetPurchaseType(const Offer& item) const;
    /// Money, gems and chests, by kind in order of first appearance; a later item of a kind replaces the amount.
    OrderedMap<CurrencyType, int> GetRewards(const Offer& item) const;
    /// The same items in item order, repeats kept.
    std::vector<std::pair<CurrencyType, int>> GetRewardsInOrder(const Offer& item) const;
    static bool TryGetChestCurrencyFromOfferType(std::string_view type, CurrencyType& currency);
    /// Whether the first item is money or gems.
    bool IsSingleCurrencyItem(const Offer& item, CurrencyType& currency) const;
    bool IsChest(const Offer& item) const;
    bool IsAmmoCrate(const Offer& item) const;
    bool IsRvItem(const Offer& item) const { return GetPurchaseType(item) == PurchaseType::RewardedAd; }

    std::optional<Offer> GetDefeatScreenOffer() const;
    /// The amount of the first video-priced shop entry that pays only that currency; 0 when none.
    int GetTimedRvRewardAmount(CurrencyType currencyType) const;
    int GetTopUpGemRewardAmount() const;
    /// By price, cheapest first.
    std::vector<Offer> GetCashPackOffers() const;
    /// Gem packs sold for real money, cheapest first.
    std::vector<Offer> GetGemPackOffers() const;

    // For developers: they forward to the totem offer.
    void DeletePurchasesData();
    void CheatTotem_SecondDay();
    void CheatTotem_ResetInstall();
    void CheatTotem_FinishTimer();

    /// The timed video that pays this kind of reward, if any.
    const TimedRvConfig* GetTimedRvConfigForCurrency(CurrencyType currency) const;

private:
    struct Presentation;

    void OnCreate() override;

    Asset<IAPOfferIdsConfig> _offerIdsConfig;
    Ref<CurrenciesManager> _currencies;
    Ref<RatingHelper> _rating;
    Ref<GearChestController> _chests;
    Ref<ChestConfigProvider> _chestConfigs;
    Ref<TimedRvController> _timedRv;
    Ref<GameManager> _game;
    Ref<IStepOfferPurchases> _stepOffers;
    Ref<TotemOfferController> _totem;
    Ref<Container> _services;
    bool _isInitialized = false;
    std::vector<std::weak_ptr<Presentation>> _presentations;  ///< Owned by their delays and chest callbacks.

    PendingOfferRewardMenuAction& PendingRewards();
};

}  // namespace Kestrane
