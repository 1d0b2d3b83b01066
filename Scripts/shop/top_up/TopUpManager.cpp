/*
 * Offers a top-up when the enable switch, rating and cooldown allow it, then pays for what the
 * player picks. The two show methods record the placement and video amount, start the cooldown and
 * raise an event carrying the packs. The window answers through ShowRewardedAd or PurchaseIap.
 * ShowRewardedAd relies on the placement and amount of the last offer, so an offer has to come
 * first.
 */
#include "Scripts/shop/top_up/TopUpManager.h"

#include "Engine/core/Strings.h"
#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/shop/purchases/IAPHelper.h"
#include "Scripts/shop/purchases/VideoReward.h"

namespace Kestrane {
namespace {

// Passed on when pricing money packs only; the video's money is merely rounded to a whole number.
constexpr int MoneyRoundTo = 500;

int FirstItemAmount(const Offer& offer) { return offer.itemsList.empty() ? 0 : offer.itemsList.front().amount; }

}  // namespace

// Some column names differ from their fields, such as `showRv` for `isRvEnabled`, so renaming a
// field must leave its column alone.
void TopUpConfig::DescribeValues(Fields& fields) {
    fields("isEnabled", isEnabled, CsvColumn("isEnabled"));
    fields("isRvEnabled", isRvEnabled, CsvColumn("showRv"));
    fields("cooldownSeconds", cooldownSeconds, CsvColumn("cooldownSeconds"));
    fields("rewardMultiplier", rewardMultiplier, CsvColumn("rvRewardMultiplier"));
    fields("iapIsEnabled", iapIsEnabled, CsvColumn("showIAP"));
    fields("cashPackBasePrice", cashPackBasePrice, CsvColumn("cashPackBasePrice"));
    fields("cashPackBaseBattles", cashPackBaseBattles, CsvColumn("cashPackBaseBattles"));
}

void TopUpManager::Inject(Container& services) { services(_moneyRewardProvider)(_ratingHelper)(_iap); }

// A rating of exactly 100 is enough here. Money and gems share one timer, so offering either holds
// back both.
bool TopUpManager::CanShowTopUp() const {
    return _topUpConfig->isEnabled && _ratingHelper->PlayerRating() >= MinRating && LocalStorage::GetTimer(SaveKey) <= 0;
}

// With the default base of 1.49 for 5 battles, a price of 2.98 gives 2.98 / 1.49 * 5 = 10. The
// base price must not be 0.
double TopUpManager::ComputeBattleSavedFactor(float price) const {
    return double(price) / _topUpConfig->cashPackBasePrice * _topUpConfig->cashPackBaseBattles;
}

std::shared_ptr<const TopUpManager::IapOffer> TopUpManager::BuildSlot(const Offer& pack, double factor,
                                                                      const std::function<int(double)>& cashFor) {
    // Works on a copy, so the offer passed in keeps its own amount.
    auto slot = std::make_shared<IapOffer>(IapOffer{.offer = pack});
    const int rounded = RoundToInt(factor);
    if (!slot->offer.itemsList.empty()) slot->offer.itemsList.front().amount = rounded;
    // Uses the rounded factor, the same one written into the item; a price of 4.99 gives about
    // 16.74, so both use 17. An offer without items still gets an amount to show.
    slot->RewardAmount = cashFor(rounded);
    return slot;
}

TopUpManager::Slots TopUpManager::ChooseCashPacks(const std::vector<Offer>& byPrice, int gap, const TopUpConfig& config,
                                                  const std::function<int(double)>& cashFor) {
    const auto factorOf = [&](const Offer& offer) {
        return double(offer.priceValue) / config.cashPackBasePrice * config.cashPackBaseBattles;
    };
    const auto build = [&](const Offer& pack) { return BuildSlot(pack, factorOf(pack), cashFor); };
    if (byPrice.empty()) return {};
    for (size_t i = 0; i < byPrice.size(); ++i) {
        // Relies on the cheapest-first order. At 100 money a battle, prices 1.49, 2.98 and 5.96
        // yield 500, 1000 and 2000: a gap of 800 picks the second and third, while 1500 picks the
        // third twice.
        if (cashFor(factorOf(byPrice[i])) < gap) continue;
        Slots slots{build(byPrice[i]), nullptr};
        slots[1] = i + 1 < byPrice.size() ? build(byPrice[i + 1]) : slots[0];
        return slots;
    }
    const auto dearest = build(byPrice.back());
    return {dearest, dearest};
}

bool TopUpManager::ShowTopUpOfferMoney(const std::string& placement, int cashGap) {
    if (!CanShowTopUp()) return false;
    Slots slots;
    if (_topUpConfig->iapIsEnabled) {
        slots = ChooseCashPacks(_iap->GetCashPackOffers(), cashGap, *_topUpConfig,
                                [this](double factor) { return _ratingHelper->GetMoneyReward(factor, MoneyRoundTo); });
    }
    // A window with neither a video nor a pack would offer nothing.
    if (!_topUpConfig->isRvEnabled && !slots[0]) return false;
    _placement = placement;
    // Must be set before the event is raised, because the window reads it through GetRewardAmount
    // while handling it.
    _rewardAmount = RoundToInt(_topUpConfig->rewardMultiplier * float(_moneyRewardProvider->GetMoneyReward().RewardMoneyWin));
    StartCooldown();
    QVKAnalyticsHelper::Instance()->PopupShown(placement, "TopUpMoney");
    OnMoneyTriggered(cashGap, _topUpConfig->iapIsEnabled, slots);
    return true;
}

bool TopUpManager::ShowTopUpOfferGem(const std::string& placement, int gap) {
    if (!CanShowTopUp()) return false;
    _placement = placement;
    _rewardAmount = _iap->GetTopUpGemRewardAmount();
    StartCooldown();  // Also when there is nothing to show, so that a shop short of packs is not asked again at once.
    const std::vector<Offer> packs = _iap->GetGemPackOffers();
    if (packs.size() < 2) return false;  // No window, so no "popupShown" either.
    QVKAnalyticsHelper::Instance()->PopupShown(placement, "TopUpGems");
    Slots slots;
    // Takes the first two packs in the order given; the gap is only passed on for display and does
    // not affect the choice.
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = std::make_shared<IapOffer>(IapOffer{packs[i], FirstItemAmount(packs[i])});
    OnGemTriggered(gap, slots);
    return true;
}

void TopUpManager::ShowRewardedAd(CurrencyType type, Vec2 particlePosition) {
    const std::string currency = ToLower(EnumName(type));
    // Built before the video starts and captured by copy, so the payout keeps this amount and
    // placement even if another offer replaces the members meanwhile.
    const VideoReward reward{.currency = type,
                             .amount = _rewardAmount,
                             .reason = "top_up_" + currency,
                             .placement = _placement + "top_up_" + currency,
                             .source = "top_up_rv",
                             .location = "top_up_popup",
                             .details = _placement};
    AdHelper::ShowReward(reward.placement, this, [this, reward, particlePosition](bool rewarded) {
        if (!rewarded) return;
        reward.Pay(particlePosition);
        // The cooldown already began with the offer; this restarts it at full length, counted from
        // the reward. A video that is not rewarded leaves the earlier one running.
        StartCooldown();
    });
}

void TopUpManager::StartCooldown() { LocalStorage::SetTimer(SaveKey, float(_topUpConfig->cooldownSeconds)); }

// Does not touch the cooldown, so the one started by the offer runs on after a purchase.
void TopUpManager::PurchaseIap(const IapOffer* iap, Vec3 particlePosition, Ref<SceneObject> owner, std::function<void()> onComplete) {
    if (!iap) return;
    PurchaseRewardContext context{.Placement = "top_up_iap", .WorldPosition = particlePosition, .Location = "top_up_popup", .Owner = owner};
    _iap->Purchase(
        &iap->offer, "", "",
        [onComplete = std::move(onComplete)](bool) {
            if (onComplete) onComplete();
        },
        "top_up_iap", std::move(context));
}

}  // namespace Kestrane
