#pragma once

#include <array>

#include "Engine/scene/Component.h"
#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/foundation/types/CurrencyType.h"
#include "Scripts/progression/ports/ITopUp.h"
#include "Scripts/shop/offers/config/OfferRecords.h"

namespace Kestrane {

class IAPHelper;
class MoneyRewardProvider;
class RatingHelper;

class TopUpConfig : public RemoteCsvEntry {
public:
    bool isEnabled = true;
    bool isRvEnabled = true;
    int cooldownSeconds = 120;   ///< After a top-up is offered, and again after its video.
    float rewardMultiplier = 1;  ///< Wins' worth of money for a video.
    bool iapIsEnabled = true;    ///< Money packs beside the video.
    /// A money pack is worth its price's share of this price, times this many battles' money.
    float cashPackBasePrice = 1.49f;
    float cashPackBaseBattles = 5;

private:
    void DescribeValues(Fields& fields) override;
};

/// Decides whether a player who is short of money or gems is offered a top-up, chooses the packs sized to what is missing, and pays
/// for the video or the pack. `TopUpUI` shows it.
class TopUpManager : public Component, public ITopUp {
public:
    static constexpr int MinRating = 100;
    static constexpr std::string_view SaveKey = "TopUpRv_LastWatchTime";

    /// A pack offered, with its first item set to the factor that pays `RewardAmount`, so that buying it grants what is shown.
    struct IapOffer {
        Offer offer;
        int RewardAmount = 0;
    };
    /// Both may hold the same pack; either may be empty.
    using Slots = std::array<std::shared_ptr<const IapOffer>, 2>;

    Event<int, bool, const Slots&> OnMoneyTriggered;  ///< The amount missing, whether packs are sold, and the packs.
    Event<int, const Slots&> OnGemTriggered;          ///< The amount missing, and the packs.
    Event<> OnTopUpDismissed;                         ///< A second after the window has gone.

    void Describe(Fields& fields) override { fields("topUpConfig", _topUpConfig); }
    void Inject(Container& services) override;

    bool CanShowTopUp() const;
    bool ShowTopUpOfferMoney(const std::string& placement, int cashGap) override;
    /// Needs two gem packs; without them it shows nothing, yet the cooldown starts all the same.
    bool ShowTopUpOfferGem(const std::string& placement, int gap) override;

    bool IsRvEnabled() const { return _topUpConfig->isRvEnabled; }
    int GetRewardAmount() const { return _rewardAmount; }  ///< For the video of the last top-up offered.
    /// The money factor of a pack of that price, unrounded.
    double ComputeBattleSavedFactor(float price) const;

    /// Once the video has been watched, pays the last top-up's amount of that currency.
    void ShowRewardedAd(CurrencyType type, Vec2 particlePosition);
    /// Buys a pack; `onComplete` whatever the result. Nothing at all without a pack.
    void PurchaseIap(const IapOffer* iap, Vec3 particlePosition, Ref<SceneObject> owner, std::function<void()> onComplete);

    /// For money packs `byPrice`, cheapest first: the first that covers the gap and the next pricier one (or itself again when it is
    /// the last); with none covering it, the dearest twice. `cashFor` turns a money factor into money.
    static Slots ChooseCashPacks(const std::vector<Offer>& byPrice, int gap, const TopUpConfig& config,
                                 const std::function<int(double factor)>& cashFor);

private:
    /// The pack with its factor rounded into its first item, and the money that pays.
    static std::shared_ptr<const IapOffer> BuildSlot(const Offer& pack, double factor, const std::function<int(double factor)>& cashFor);
    void StartCooldown();

    Asset<TopUpConfig> _topUpConfig;
    Ref<MoneyRewardProvider> _moneyRewardProvider;
    Ref<RatingHelper> _ratingHelper;
    Ref<IAPHelper> _iap;
    int _rewardAmount = 0;
    std::string _placement;
};

}  // namespace Kestrane
