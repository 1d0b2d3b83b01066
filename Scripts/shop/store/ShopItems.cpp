/*
 * Runs the shop's buyable tiles: one shared purchase flow, and three kinds of tile that fill in
 * their own picture, amount and price. Setup first binds the offer, which settles how it is paid,
 * and the later steps depend on that. Purchase checks the gems or the video, takes the tile's own
 * Arguments, hands the buy to the IAP helper and calls OnBought when it succeeds. The _isBuying
 * flag blocks a second buy until the first has failed or its rewards no longer hold up the tile.
 */
#include "Scripts/shop/store/ShopItems.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/chests/ChestConfigProvider.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/ports/ITopUp.h"
#include "Scripts/shop/store/ShopIconData.h"
#include "Scripts/shop/store/ShopItemRvTimer.h"
#include "Scripts/shop/views/PriceButton.h"

namespace Kestrane {
namespace {

constexpr std::string_view GameLocation = "shop", Location = "shop_screen";

void Place(Image& icon, Vec2 size, Vec2 position) {
    if (RectTransform* rect = icon.Object().GetComponent<RectTransform>()) {
        rect->SetSize(size);
        rect->SetAnchoredPosition(position);
    }
}

}  // namespace

void ShopItem::Describe(Fields& fields) {
    fields("OnPurchaseClicked", OnPurchaseClicked)("priceButton", _priceButton)("rewardTimer", _rewardTimer);
    fields("iconImage", _iconImage)("backgroundImage", _backgroundImage);
}

// Keeps its own copy of the offer, since the buy passes a pointer to it long after the list it
// came from is gone.
void ShopItem::Bind(const Offer& offer) {
    _offer = offer;
    _purchaseType = _iap->GetPurchaseType(offer);
}

void ShopItem::Purchase() {
    if (_isBuying || _offer.offerID.empty()) return;
    // Raised before the checks below, so listeners also hear of attempts that end for want of gems
    // or a video.
    OnPurchaseClicked();
    if (_purchaseType == PurchaseType::Gem) {
        // A price of 80 with 50 gems in hand leaves 30 missing, and the top-up is asked for that
        // amount. Nothing has been marked as buying yet, so the tile can be tried again
        // afterwards.
        const int missing = _offer.GemPrice() - CurrenciesManager::Instance()->GetValue(CurrencyType::Gem);
        if (missing > 0) {
            if (_topUp) _topUp->ShowTopUpOfferGem(std::string(GameLocation), missing);
            return;
        }
    }
    // Without a video to show, the ad service would never answer.
    if (IsVideo() && !AdHelper::IsRewardReady()) return OnVideoMissing();
    const BuyArguments arguments = Arguments();
    // Set before the helper is called, so that an answer given at once finds the flag and can
    // clear it.
    _isBuying = true;
    // The page can destroy the tile while the buy is running, so both callbacks check this
    // reference before touching it.
    const Ref<ShopItem> self = this;
    PurchaseRewardContext context{.Placement = arguments.placement,
                                  .WorldPosition = Object().Position(),
                                  .Location = std::string(Location),
                                  .AcquisitionSource = arguments.acquisitionSource,
                                  .Owner = &Object(),
                                  .OnRewardsGranted = [self] {
                                      if (self) self->_isBuying = false;
                                  }};
    _iap->Purchase(
        &_offer, arguments.rvPlacement, arguments.gemSpendReason,
        [self](bool bought) {
            if (!self) return;
            if (bought) {
                self->OnBought();
                // Shown later, on the home screen: nothing here waits for it.
                if (!self->Object().IsActiveInHierarchy()) self->_isBuying = false;
            } else {
                self->_isBuying = false;
            }
        },
        std::string(GameLocation), std::move(context));
}

// Chests

void ShopChestItem::Describe(Fields& fields) {
    ShopItem::Describe(fields);
    fields("countText", _countText)("titleText", _titleText);
}

void ShopChestItem::Inject(Container& services) {
    ShopItem::Inject(services);
    services(_chestConfigs);
}

void ShopChestItem::Setup(const Offer& offer) {
    Bind(offer);
    // An offer without items asks for the chest with an empty type. Otherwise only the first item
    // decides how the tile looks.
    const Asset<ChestConfig>& chest =
        _chestConfigs->GetChestConfig(offer.itemsList.empty() ? std::string_view() : std::string_view(offer.itemsList.front().type));
    // The timer draws the price of a video tile, either free or a countdown, which is why the gem
    // price below is set only for the others.
    if (IsVideo() && _rewardTimer) _rewardTimer->Initialize(CurrencyType::SupplyChest);
    _titleText->SetText(chest->chestName);
    _countText->SetText("x" + std::to_string(chest->itemCount));
    _iconImage->SetSprite(chest->chestIcon);
    if (_backgroundImage && chest->shopBackgroundImage) _backgroundImage->SetSprite(chest->shopBackgroundImage);
    Place(*_iconImage, chest->iconSize, chest->iconPosition);
    if (!IsVideo()) _priceButton->SetGemPrice(offer.GemPrice());
}

ShopItem::BuyArguments ShopChestItem::Arguments() const {
    return {.rvPlacement = std::string(RvPlacementId),
            .gemSpendReason = std::string(GemSpendReason),
            .placement = "shop_chest_item",
            .acquisitionSource = IsVideo() ? std::optional<std::string>(RvPlacementId) : std::nullopt};
}

void ShopChestItem::OnBought() {
    // Starts the cooldown only after a completed buy, so a video that was not rewarded costs the
    // player no waiting time.
    if (_rewardTimer && IsVideo()) _rewardTimer->OnRewardGiven();
}

// Money and gems

void ShopCurrencyItem::Describe(Fields& fields) {
    ShopItem::Describe(fields);
    fields("countText", _countText)("shopIconData", _shopIconData);
}

void ShopCurrencyItem::Inject(Container& services) {
    ShopItem::Inject(services);
    services(_rating)(_timedRv);
}

void ShopCurrencyItem::Setup(const Offer& offer, CurrencyType currency, int itemIndex) {
    Bind(offer);
    _rewardCurrencyType = currency;
    _itemIndex = itemIndex;
    if (IsVideo() && _rewardTimer) _rewardTimer->Initialize(currency);
    // Needs the currency stored above, and also sets the placement that Arguments hands out later.
    UpdateAmount();
    if (_purchaseType == PurchaseType::Gem) {
        _priceButton->SetGemPrice(offer.GemPrice());
    } else if (!IsVideo()) {
        // What is left is neither gems nor a video, so the button gets the whole offer to work out
        // its price.
        _priceButton->SetPrice(offer);
    }
    const IconConfig icon = _shopIconData->GetIconConfigForCurrency(currency, itemIndex);
    _iconImage->SetSprite(icon.icon);
    Place(*_iconImage, icon.iconSize, icon.iconPosition);
    if (_backgroundImage) _backgroundImage->SetSprite(_shopIconData->GetBackgroundForCurrency(currency));
    _isInitialized = true;
}

void ShopCurrencyItem::OnEnable() {
    // Money depends on the current arena, which may have changed while the shop was closed; gem
    // amounts are fixed by the offer. The flag skips the first enabling, which can come before
    // Setup.
    if (_isInitialized && _rewardCurrencyType == CurrencyType::Money) UpdateAmount();
}

void ShopCurrencyItem::UpdateAmount() {
    const int amount = _offer.itemsList.empty() ? 0 : _offer.itemsList.front().amount;
    // Money from a video ignores the offer's amount: the sum comes from the video's configuration,
    // or is 0 when there is none.
    if (IsVideo() && _rewardCurrencyType == CurrencyType::Money) {
        const TimedRvConfig* video = _timedRv->GetTimedRvConfig(TimedRvType::Money);
        _rewardAmount = video ? _timedRv->GetRewardAmount(*video) : 0;
        _rvPlacementId = "shop_money_item";
    } else {
        // Money in an offer is a factor that the rating helper converts, while gems are taken as
        // they are: an amount of 50 gems shows 50.
        _rewardAmount = _rewardCurrencyType == CurrencyType::Money ? _rating->GetMoneyReward(amount, 500) : amount;
        _rvPlacementId = "shop_gem_item";
    }
    _countText->SetText(std::to_string(_rewardAmount));
}

ShopItem::BuyArguments ShopCurrencyItem::Arguments() const {
    return {.rvPlacement = _rvPlacementId, .gemSpendReason = std::string(GemSpendReason), .placement = "shop_currency_item"};
}

void ShopCurrencyItem::OnBought() {
    if (_rewardTimer && IsVideo()) _rewardTimer->OnRewardGiven();
}

// Ammunition crates

void ShopAmmoItem::Describe(Fields& fields) {
    ShopItem::Describe(fields);
    fields("titleText", _titleText)("clipsCountText", _clipsCountText)("lockedView", _lockedView)("purchaseButton", _purchaseButton);
}

void ShopAmmoItem::Inject(Container& services) {
    ShopItem::Inject(services);
    services(_ammo);
}

void ShopAmmoItem::Setup(const Offer& offer) {
    Bind(offer);
    const Asset<AmmoCrateShopConfig> crate =
        _ammo->GetCrateConfig(offer.itemsList.empty() ? std::string_view() : std::string_view(offer.itemsList.front().type));
    // Without a configuration the texts and picture stay as the template has them, but the price
    // and the lock are still set.
    if (crate) {
        _titleText->SetText(crate->displayName);
        _clipsCountText->SetText(std::to_string(crate->clipCount));
        _iconImage->SetSprite(crate->icon);
        if (_backgroundImage && crate->backgroundSprite) _backgroundImage->SetSprite(crate->backgroundSprite);
    }
    _priceButton->SetGemPrice(offer.GemPrice());
    _isInitialized = true;
    UpdateLock();
}

void ShopAmmoItem::OnEnable() {
    // The player may have reached the unlock level since the tile was last shown, so the lock is
    // checked again each time.
    if (_isInitialized) UpdateLock();
}

void ShopAmmoItem::UpdateLock() {
    const bool locked = !_ammo->IsMinUnlockLevelReached();
    if (_lockedView) _lockedView->SetActive(locked);
    // The lock works by disabling the button; Purchase itself does not check the level.
    if (_purchaseButton) _purchaseButton->SetInteractable(!locked);
}

ShopItem::BuyArguments ShopAmmoItem::Arguments() const {
    // Leaves out the video placement and the acquisition source, since the page makes these tiles
    // only for offers not paid with a video.
    return {.gemSpendReason = std::string(GemSpendReason), .placement = "shop_ammo_crate"};
}

}  // namespace Kestrane
