/*
 * Charges an offer by its price type, grants its contents and shows them or puts them off.
 * Purchase picks the path by video, gems, real money or free, and all four meet in
 * DeliverPurchase, which calls ApplyRewards first and only then presents or queues. Balances,
 * chests and crates are therefore settled before any animation, and the GrantedRewards passed
 * along merely say what to show. PresentRewards flies currencies at once and leaves chests and
 * crates to a Presentation that keeps itself alive through its callbacks. The rest answers views'
 * questions about offers, mostly by reading item types and offer ids.
 */
#include "Scripts/shop/purchases/IAPHelper.h"

#include <algorithm>

#include "Engine/core/Format.h"
#include "Engine/core/Strings.h"
#include "Engine/scene/Tween.h"
#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/console/Cheats.h"
#include "Scripts/foundation/sdk/QVKCore.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/chests/ChestConfigProvider.h"
#include "Scripts/progression/chests/GearChestController.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/shop/offers/OfferAPI.h"
#include "Scripts/shop/purchases/PendingOfferRewardMenuAction.h"
#include "Scripts/shop/totem/TotemOfferController.h"

namespace Kestrane {
namespace {

// Handed to the rating helper with the listed amount of money; money paid for by a timed video
// does not pass through it.
constexpr int MoneyRoundTo = 500;
// Seconds between the start of the currencies' flight and the first chest or crate. A grant
// without currencies does not wait.
constexpr float DelayAfterCurrencies = 1.5f;

/// Money or gems, by the type of an offer's item.
std::optional<CurrencyType> BalanceNamed(std::string_view type) {
    // The match is exact and case-sensitive, unlike the price type, which GetPurchaseType lowers
    // first.
    if (type == "money") return CurrencyType::Money;
    if (type == "gem") return CurrencyType::Gem;
    return std::nullopt;
}

// Falls back to the offer's own id when it has no store id, so the publisher's record and the
// acquisition name the same product.
std::string ProductId(const Offer& item) { return item.storeProductID.empty() ? item.offerID : item.storeProductID; }

/// Where a grant of `item`, paid for in this way, says that it came from: the source that its chests record, and its acquisition.
std::pair<std::string, Acquisition> OriginOf(const Offer& item, PurchaseType type, const std::string& rvPlacement) {
    // Free offers leave the switch and share the gameplay origin below it.
    switch (type) {
        case PurchaseType::RewardedAd: return {"rewarded_ad:" + item.offerID, Acquisition::Ad(rvPlacement)};
        case PurchaseType::Gem: return {"gem_purchase:" + item.offerID, Acquisition::Gems(item.offerID)};
        case PurchaseType::IAP: return {"iap:" + ProductId(item), Acquisition::Iap(ProductId(item))};
        case PurchaseType::Free: break;
    }
    return {"other_event", Acquisition::Gameplay()};
}

std::vector<Offer> SortedByPrice(std::vector<Offer> offers) {
    // Stable, so packs of equal price keep the order in which the offer engine lists them.
    std::ranges::stable_sort(offers, {}, &Offer::priceValue);
    return offers;
}

}  // namespace

/// Runs the chest pairs, then the crate pairs, each after the one before has fully closed.
struct IAPHelper::Presentation : std::enable_shared_from_this<Presentation> {
    Ref<GearChestController> chests;
    GrantedRewards granted;
    std::function<void()> onComplete;
    // Index of the next pair to open, shared by both phases: it counts chests first, then starts
    // over for the crates.
    size_t next = 0;
    bool due = false;  ///< The first chest or crate waits for the currencies' icons.

    void ShowChests() {
        // Cleared as soon as the wait ends, even when there are only crates, so HasChestsDue
        // covers just the time before the first opening.
        due = false;
        if (next < granted.Chests.size()) {
            // The index moves on before the call, so the closing callback finds the following
            // pair. That callback also holds a shared pointer to this object, which keeps it alive
            // while the chests are open.
            const auto& [kind, contents] = granted.Chests[next++];
            chests->ShowChests(kind, contents, [self = shared_from_this()] { self->ShowChests(); });
            return;
        }
        // Without this reset the crates would start where the chests ended: after two chest pairs,
        // the first two crate pairs would be skipped.
        next = 0;
        ShowCrates();
    }
    void ShowCrates() {
        if (next < granted.AmmoCrates.size()) {
            const auto& [type, contents] = granted.AmmoCrates[next++];
            chests->ShowAmmoCrates(type, contents, [self = shared_from_this()] { self->ShowCrates(); });
            return;
        }
        // Empties the member before calling it, so the completion runs once at most, even if it
        // leads back here.
        if (onComplete) std::exchange(onComplete, nullptr)();
    }
};

void IAPOfferIdsConfig::Describe(Fields& fields) {
    fields("defeatScreenOfferId", defeatScreenOfferId)("totemOfferStep1Id", totemOfferStep1Id)("totemOfferStep2Id", totemOfferStep2Id);
    fields("totemOfferStep3Id", totemOfferStep3Id)("totemOfferAllId", totemOfferAllId);
}

void IAPHelper::Inject(Container& services) {
    // The step offers and the totem may be unbound, so every use of them checks for null first.
    services(_currencies)(_rating)(_chests)(_chestConfigs)(_timedRv)(_game).Optional(_stepOffers).Optional(_totem);
    // Kept so that PendingRewards can look up the menu action when it is needed instead of at
    // injection.
    _services = &services;
}

void IAPHelper::OnCreate() {
    OfferAPI::OnReady(this, [this] {
        // Set before the event is raised, so a listener that asks IsIAPInitialized already gets
        // true.
        _isInitialized = true;
        OnIAPInitialized();
    });
    Cheats(this, CheatSource::IAPHelper, "Shop")
        .Command("Delete Purchases Data", [this] { DeletePurchasesData(); })
        .Command("Totem: Second Day", [this] { CheatTotem_SecondDay(); })
        .Command("Totem: Reset Install", [this] { CheatTotem_ResetInstall(); })
        .Command("Totem: Finish Timer", [this] { CheatTotem_FinishTimer(); });
}

void IAPHelper::DeletePurchasesData() {
    // Like the three cheats below, this does nothing when no totem offer is bound.
    if (_totem) _totem->CheatDeletePurchases();
}

void IAPHelper::CheatTotem_SecondDay() {
    if (_totem) _totem->CheatSimulateSecondDay();
}

void IAPHelper::CheatTotem_ResetInstall() {
    if (_totem) _totem->CheatResetInstall();
}

void IAPHelper::CheatTotem_FinishTimer() {
    if (_totem) _totem->CheatExpireWindow();
}

PendingOfferRewardMenuAction& IAPHelper::PendingRewards() { return _services->Get<PendingOfferRewardMenuAction>(); }

// Buying

void IAPHelper::Purchase(const Offer* item, const std::string& rvPlacement, const std::string& gemSpendReason,
                         std::function<void(bool)> onCompleted, const std::string& gameLocation, PurchaseRewardContext rewardContext) {
    // Holds onCompleted by reference, so it may be called only before onCompleted is moved into a
    // grant or a video callback.
    const auto fail = [&onCompleted] {
        if (onCompleted) onCompleted(false);
    };
    if (!item) return fail();
    const PurchaseType type = GetPurchaseType(*item);
    switch (type) {
        case PurchaseType::RewardedAd: {
            // Stored in the context because the grant happens in a later callback, where
            // ApplyRewards needs the placement for the acquisition.
            rewardContext.RvPlacement = rvPlacement;
            const OrderedMap<CurrencyType, int> rewards = GetRewards(*item);
            // The first reward kind decides which timed video, and so which cooldown, the offer
            // uses. Crates are not among these rewards, so a video offer that holds only crates
            // falls back to the money video.
            const CurrencyType kind = rewards.empty() ? CurrencyType::Money : rewards.begin()->first;
            const TimedRvConfig* config = GetTimedRvConfigForCurrency(kind);
            if (!config) return fail();
            // The video may outlast the view that asked for it: keep what the grant needs.
            PurchaseTimedRv(config->type, rvPlacement,
                            [this, offer = *item, context = std::move(rewardContext), onCompleted = std::move(onCompleted)](bool watched) {
                                // False also when the video was watched but the cooldown had
                                // started meanwhile, so nothing is granted then.
                                if (!watched) {
                                    if (onCompleted) onCompleted(false);
                                    return;
                                }
                                // The mode is worked out after the video, not before it: an owner
                                // that was hidden or a game that left the menu in the meantime
                                // turns the presentation into a deferred one.
                                DeliverPurchase(offer, context, GetEffectiveRewardMode(&context), onCompleted, nullptr);
                            });
            return;
        }
        case PurchaseType::Gem: {
            const int price = item->GemPrice();
            Currency& gems = _currencies->GetCurrency(CurrencyType::Gem);
            // Checked before anything is spent; a price equal to the balance passes, so 50 gems
            // buy an offer of 50.
            if (gems.Value() < price) return fail();
            const PurchaseRewardMode mode = GetEffectiveRewardMode(&rewardContext);
            // The charge comes before the grant, and the same negative amount goes to analytics as
            // a spend.
            gems.Add(-price, gemSpendReason);
            QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(-price, "spend", gemSpendReason, EnumName(CurrencyType::Gem),
                                                                           gameLocation, "gem_purchase", 0, item->offerID);
            DeliverPurchase(*item, rewardContext, mode, std::move(onCompleted), nullptr);
            return;
        }
        case PurchaseType::IAP: {
            // Must be asked before RecordPurchase runs: the bundle's copy holds the steps not
            // bought yet, and recording the buy changes which those are.
            const Offer grant = _stepOffers ? _stepOffers->GetOfferToGrant(*item) : *item;
            const PurchaseRewardMode mode = GetEffectiveRewardMode(&rewardContext);
            // Records the offer that was bought, not the copy that was granted, so id and price
            // are those the player chose. DeliverPurchase runs this after the grant and before the
            // presentation.
            DeliverPurchase(grant, rewardContext, mode, std::move(onCompleted), [this, bought = *item] {
                if (IPublisherSdk* sdk = QVKCore::Sdk()) sdk->RecordPurchase(ProductId(bought), bought.priceValue);
                OfferAPI::RecordTransaction(bought.offerID);
                if (_stepOffers) _stepOffers->RecordPurchase(bought);
                OnPurchaseSucceed();
            });
            return;
        }
        case PurchaseType::Free:
            DeliverPurchase(*item, rewardContext, GetEffectiveRewardMode(&rewardContext), std::move(onCompleted), nullptr);
            return;
    }
}

void IAPHelper::PurchaseTimedRv(TimedRvType timedRvType, const std::string& rvPlacement, std::function<void(bool)> onCompleted) {
    // A running cooldown refuses the buy without showing a video.
    if (!_timedRv->IsRewardAvailable(timedRvType)) {
        if (onCompleted) onCompleted(false);
        return;
    }
    AdHelper::ShowReward(rvPlacement, this, [this, timedRvType, onCompleted = std::move(onCompleted)](bool rewarded) {
        // A second buy that waited on the same video finds the cooldown running.
        const bool paid = rewarded && _timedRv->IsRewardAvailable(timedRvType);
        if (paid) _timedRv->RewardGiven(timedRvType);
        if (onCompleted) onCompleted(paid);
    });
}

void IAPHelper::DeliverPurchase(const Offer& grantOffer, const PurchaseRewardContext& context, PurchaseRewardMode mode,
                                std::function<void(bool)> onCompleted, std::function<void()> onGranted) {
    GrantedRewards granted = ApplyRewards(grantOffer, context.Placement, context.Location, context.AcquisitionSource, context.RvPlacement);
    if (onGranted) onGranted();
    // A deferred grant is complete in the balances and only its showing waits. The context's
    // OnRewardsGranted is passed on only when the rewards are presented now.
    if (mode == PurchaseRewardMode::Defer) {
        PendingRewards().QueuePresentation(std::move(granted), context.WorldPosition, _game->State() == GameState::Menu);
    } else {
        PresentRewards(std::move(granted), context.WorldPosition, context.OnRewardsGranted);
    }
    if (onCompleted) onCompleted(true);
}

GrantedRewards IAPHelper::ApplyRewards(const Offer& item, const std::string& placement, const std::string& location,
                                       const std::optional<std::string>& acquisitionSource, const std::string& rvPlacement) {
    GrantedRewards granted;
    // Holds one amount for each kind, so gem items of 5 and 10 pay 10. The chest and crate loops
    // below walk the item list instead and grant every repeat.
    const OrderedMap<CurrencyType, int> rewards = GetRewards(item);
    const PurchaseType type = GetPurchaseType(item);
    auto [source, acquisition] = OriginOf(item, type, rvPlacement);
    // Replaces only the source that chests record; the acquisition still follows the price type.
    if (acquisitionSource) source = *acquisitionSource;

    for (const auto& [currency, amount] : rewards) {
        // The map also holds chest kinds, which are generated in the next loop and must not be
        // added as balances.
        if (!CurrencyTypeKind::IsMoneyOrGem(currency)) continue;
        int granting = amount;
        if (currency == CurrencyType::Money) {
            // Money from a video takes its amount from the timed video's config when there is one,
            // not from the offer. Other money goes through the rating, and gems are paid as
            // listed.
            const TimedRvConfig* video = type == PurchaseType::RewardedAd ? _timedRv->GetTimedRvConfig(TimedRvType::Money) : nullptr;
            granting = video ? _timedRv->GetRewardAmount(*video) : _rating->GetMoneyReward(amount, MoneyRoundTo);
        }
        // Adds to the balance now while the label waits for the animation, so each such grant
        // needs a later PlayRewardAnimation or ReleaseDisplay of the same amount.
        _currencies->GetCurrency(currency).AddForRewardAnimation(granting, placement);
        QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(granting, "earn", placement, EnumName(currency), location,
                                                                       type == PurchaseType::RewardedAd ? "rewarded_ad" : "iap", 0,
                                                                       item.offerID, acquisition);
        // Keeps the amount actually granted, after scaling, so the flight matches what was added.
        granted.Currencies.emplace_back(currency, granting);
    }
    for (const OfferItemContent& content : item.itemsList) {
        CurrencyType kind;
        if (!TryGetChestCurrencyFromOfferType(content.type, kind)) continue;
        const Asset<ChestConfig>& config = _chestConfigs->GetChestConfig(kind);
        granted.Chests.emplace_back(config->chestType, _chests->GenerateChests(*config, content.amount, source, acquisition));
    }
    for (const OfferItemContent& content : item.itemsList) {
        // The full type, prefix and size together, is what the generator and later the
        // presentation receive.
        if (!content.type.starts_with(AmmoCratePrefix)) continue;
        granted.AmmoCrates.emplace_back(content.type, _chests->GenerateAmmoCrates(content.type, content.amount, acquisition));
    }
    return granted;
}

// Showing

PurchaseRewardMode IAPHelper::GetEffectiveRewardMode(const PurchaseRewardContext* context) const {
    if (!context || context->Mode == PurchaseRewardMode::Defer) return PurchaseRewardMode::Defer;
    // Without a visible owner there is no view to show the rewards from, so they wait.
    if (!context->Owner || !context->Owner->IsActiveInHierarchy()) return PurchaseRewardMode::Defer;
    return _game->State() == GameState::Menu ? PurchaseRewardMode::GrantNow : PurchaseRewardMode::Defer;
}

void IAPHelper::PresentRewards(GrantedRewards granted, Vec3 worldPosition, std::function<void()> onComplete) {
    for (const auto& [currency, amount] : granted.Currencies) {
        _currencies->GetCurrency(currency).PlayRewardAnimation(Vec2(worldPosition), amount);
    }
    // Read before the grant is moved into the presentation below, which leaves this one without
    // its contents.
    const bool flew = !granted.Currencies.empty();
    auto presentation = std::make_shared<Presentation>();
    presentation->chests = _chests;
    presentation->granted = std::move(granted);
    presentation->onComplete = std::move(onComplete);
    // With no currencies and no chests there is nothing to wait for: crates open within this call,
    // and an empty grant calls onComplete right away. Such a presentation is never due, so it is
    // not listed.
    if (!flew && presentation->granted.Chests.empty()) {
        presentation->ShowCrates();
        return;
    }
    presentation->due = !presentation->granted.Chests.empty() || !presentation->granted.AmmoCrates.empty();
    // Drops finished presentations whenever a new one is added, so the list does not grow with
    // every buy.
    std::erase_if(_presentations, [](const std::weak_ptr<Presentation>& running) { return running.expired(); });
    _presentations.push_back(presentation);
    // The delay's callback owns the presentation until it fires. A grant of currencies alone also
    // passes through here and completes after 1.5 seconds. Unscaled time keeps a changed time
    // scale from stretching the wait.
    Tween::Delay(this, flew ? DelayAfterCurrencies : 0, [presentation] { presentation->ShowChests(); }).SetUnscaled();
}

bool IAPHelper::HasChestsDue() const {
    return std::ranges::any_of(_presentations, [](const std::weak_ptr<Presentation>& running) {
        // Finished presentations may still be listed, so each must be locked before it is read.
        const std::shared_ptr<Presentation> presentation = running.lock();
        return presentation && presentation->due;
    });
}

void IAPHelper::SkipPresentation(const GrantedRewards& granted) {
    // Only currencies hold back a label, so chests and crates need nothing here.
    for (const auto& [currency, amount] : granted.Currencies) _currencies->GetCurrency(currency).ReleaseDisplay(amount, true);
}

// Questions

PurchaseType IAPHelper::GetPurchaseType(const Offer& item) const {
    // Lowered first, so "IAP" and "iap" count as the same price type.
    const std::string type = ToLower(item.priceType);
    if (type == "gem") return PurchaseType::Gem;
    if (type == "rv") return PurchaseType::RewardedAd;
    if (type == "free") return PurchaseType::Free;
    // An empty price type also lands here: it is logged and then treated as real money.
    if (type != "iap") {
        Log::Warning("Unknown purchase type '" + item.priceType + "' for item '" + item.offerID + "', defaulting to IAP.");
    }
    return PurchaseType::IAP;
}

OrderedMap<CurrencyType, int> IAPHelper::GetRewards(const Offer& item) const {
    OrderedMap<CurrencyType, int> rewards;
    for (const auto& [kind, amount] : GetRewardsInOrder(item)) rewards[kind] = amount;
    return rewards;
}

std::vector<std::pair<CurrencyType, int>> IAPHelper::GetRewardsInOrder(const Offer& item) const {
    std::vector<std::pair<CurrencyType, int>> rewards;
    for (const OfferItemContent& content : item.itemsList) {
        CurrencyType kind;
        // Items that are neither a balance nor a sellable chest, such as ammo crates, are left out
        // of the result.
        if (const std::optional<CurrencyType> balance = BalanceNamed(content.type)) {
            rewards.emplace_back(*balance, content.amount);
        } else if (TryGetChestCurrencyFromOfferType(content.type, kind)) {
            rewards.emplace_back(kind, content.amount);
        }
    }
    return rewards;
}

bool IAPHelper::TryGetChestCurrencyFromOfferType(std::string_view type, CurrencyType& currency) {
    const std::optional<CurrencyType> kind = ChestConfigProvider::KindNamed(type);
    // Every chest may be sold but the weekly missions' own.
    if (!kind || *kind == CurrencyType::MissionChest1 || *kind == CurrencyType::MissionChest2) return false;
    // Written only on success; after false the caller's variable is unchanged and may be
    // uninitialised.
    currency = *kind;
    return true;
}

bool IAPHelper::IsSingleCurrencyItem(const Offer& item, CurrencyType& currency) const {
    // Only the first item counts: money followed by a chest still gives true, and an empty list
    // gives false.
    const std::optional<CurrencyType> balance = item.itemsList.empty() ? std::nullopt : BalanceNamed(item.itemsList.front().type);
    if (balance) currency = *balance;
    return balance.has_value();
}

// Judged by the offer's id, while ApplyRewards goes by the types of the items inside.
bool IAPHelper::IsChest(const Offer& item) const { return item.offerID.ends_with("_chest") && !item.itemsList.empty(); }

bool IAPHelper::IsAmmoCrate(const Offer& item) const { return item.offerID.starts_with(AmmoCratePrefix); }

std::optional<Offer> IAPHelper::GetDefeatScreenOffer() const {
    for (Offer& offer : OfferAPI::GetAllOffers()) {
        if (EqualsIgnoreCase(offer.offerID, _offerIdsConfig->defeatScreenOfferId)) return std::move(offer);
    }
    return std::nullopt;
}

int IAPHelper::GetTimedRvRewardAmount(CurrencyType currencyType) const {
    for (const OfferShopItem& entry : OfferAPI::GetShopOffers()) {
        CurrencyType currency;
        // The order of these checks matters: currency has a value only once IsSingleCurrencyItem
        // has returned true.
        if (IsRvItem(entry.offer) && IsSingleCurrencyItem(entry.offer, currency) && currency == currencyType) {
            return GetRewards(entry.offer).GetOr(currencyType, 0);
        }
    }
    return 0;
}

int IAPHelper::GetTopUpGemRewardAmount() const {
    for (const Offer& offer : OfferAPI::GetAllOffers()) {
        if (EqualsIgnoreCase(offer.offerID, TopUpGemOfferId)) return GetRewards(offer).GetOr(CurrencyType::Gem, 0);
    }
    return 0;
}

std::vector<Offer> IAPHelper::GetCashPackOffers() const {
    std::vector<Offer> packs;
    for (Offer& offer : OfferAPI::GetAllOffers()) {
        if (StartsWithIgnoreCase(offer.offerID, "cashpack")) packs.push_back(std::move(offer));
    }
    return SortedByPrice(std::move(packs));
}

std::vector<Offer> IAPHelper::GetGemPackOffers() const {
    std::vector<Offer> packs;
    for (Offer& offer : OfferAPI::GetAllOffers()) {
        // The price check is needed because the prefix alone also matches ids such as
        // gem_rv_topup.
        if (StartsWithIgnoreCase(offer.offerID, "gem") && EqualsIgnoreCase(offer.priceType, "iap")) packs.push_back(std::move(offer));
    }
    return SortedByPrice(std::move(packs));
}

const TimedRvConfig* IAPHelper::GetTimedRvConfigForCurrency(CurrencyType currency) const {
    return _timedRv->GetConfigForCurrency(currency);
}

}  // namespace Kestrane
