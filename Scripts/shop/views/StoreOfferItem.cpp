/*
 * Binds one offer to a view, sells it and closes the view, while the packs below differ in how
 * they draw the rewards. Setup has to come first: it copies the offer, lets the pack's
 * RefreshRewardDisplay draw it, and only then lets clicks through. A click either closes the view,
 * closes it and opens the shop tab, or starts a purchase that reports through events. Two flags,
 * one for buying and one for closing, keep these actions from overlapping.
 */
#include "Scripts/shop/views/StoreOfferItem.h"

#include "Engine/animation/Animator.h"
#include "Engine/core/Format.h"
#include "Engine/core/Strings.h"
#include "Engine/scene/Tween.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/windows/TabsManager.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/chests/ChestConfigProvider.h"
#include "Scripts/progression/gear/screens/GearDisplay.h"
#include "Scripts/shop/purchases/RewardView.h"
#include "Scripts/shop/views/PriceButton.h"

namespace Kestrane {

void StoreOfferItem::Describe(Fields& fields) {
    fields("OnPurchaseClicked", OnPurchaseClicked)("OnPurchaseSucceed", OnPurchaseSucceed)("OnRewardsGranted", OnRewardsGranted);
    fields("OnClosed", OnClosed)("isInPopup", _isInPopup)("priceText", _priceText)("animator", _animator);
    fields("chestAnimation", _chestAnimation)("initialAnimation", _initialAnimation)("loopingAnimation", _loopingAnimation);
    fields("buttonActionType", _buttonActionType)("bonusSticker", _bonusSticker)("bonusText", _bonusText);
}

void StoreOfferItem::DescribeActions(Actions& actions) {
    actions("HandlePurchaseClicked", this, &StoreOfferItem::HandlePurchaseClicked);
    actions("HandleCloseClicked", this, &StoreOfferItem::HandleCloseClicked);
}

// Case is ignored, and an unknown name means a purchase.
PopupButtonActionType StoreOfferItem::ParseButtonAction(std::string_view button) {
    const std::string action = ToLower(button);
    if (action == "close") return PopupButtonActionType::Close;
    if (action == "shop") return PopupButtonActionType::Shop;
    return PopupButtonActionType::Purchase;
}

void StoreOfferItem::Setup(const Offer& storeItem, const std::vector<std::string>* buttons) {
    _boundItem = storeItem;
    // Only the first button counts. With a null or empty list the action set in the template
    // stays.
    if (buttons && !buttons->empty()) _buttonActionType = ParseButtonAction(buttons->front());
    // The offer must be bound before this, and the rewards drawn after it, because the packs read
    // the bound offer when they refresh.
    _rewards = _iap->GetRewards(_boundItem);
    RefreshRewardDisplay();
    // The sticker tells the bargain the offer itself names, and stays away when it names none.
    if (_bonusSticker) _bonusSticker->SetActive(!_boundItem.valueBonus.empty());
    if (_bonusText) _bonusText->SetText(_boundItem.valueBonus);
    if (_priceText) {
        const PurchaseType type = _iap->GetPurchaseType(_boundItem);
        // A gem price loses any fraction, so 120.9 shows as 120. A purchase type other than IAP
        // and gems reads "FREE".
        _priceText->SetText(type == PurchaseType::IAP   ? PriceButton::FormatMoneyPrice(_boundItem.priceValue)
                            : type == PurchaseType::Gem ? "<sprite name=gem>" + std::to_string(int(_boundItem.priceValue))
                                                        : "FREE");
    }
    _isInitialized = true;
}

void StoreOfferItem::HandlePurchaseClicked() {
    // A click is ignored before Setup, while a purchase is pending and during the closing
    // animation.
    if (!_isInitialized || _isBuying || _isClosing) return;
    switch (_buttonActionType) {
        case PopupButtonActionType::Shop:
            Close();
            if (_tabs) _tabs->ActivateTab(TabsManager::SHOP_TAB_INDEX);
            return;
        case PopupButtonActionType::Close: Close(); return;
        case PopupButtonActionType::Purchase: break;
    }
    // Listeners hear of the click before the outcome is known, so this event also comes for
    // purchases that fail.
    OnPurchaseClicked();
    _isBuying = true;
    PurchaseRewardContext context{.Placement = GrantRewardsPlacement(),
                                  .WorldPosition = Object().Position(),
                                  .Location = AnalyticsLocation(),
                                  .Owner = &Object(),
                                  .OnRewardsGranted = [self = Ref(this)] {
                                      if (!self) return;
                                      // After a successful purchase the flag stays up until this
                                      // point, so the same view can't sell again while rewards are
                                      // being handed out.
                                      self->_isBuying = false;
                                      self->OnRewardsGranted();
                                  }};
    _iap->Purchase(
        &_boundItem, {}, "",
        [self = Ref(this)](bool bought) {
            if (!self) return;
            if (bought) {
                // Success doesn't lower the flag, as the rewards are still to come. Failure does
                // so at once, since no rewards will follow to do it.
                self->OnPurchaseSucceed();
            } else {
                self->_isBuying = false;
            }
        },
        IapGameLocation(), std::move(context));
}

void StoreOfferItem::HandleCloseClicked() { Close(); }

void StoreOfferItem::Close() {
    if (_isClosing) return;
    _isClosing = true;
    if (_animator) _animator->SetTrigger("close");
    // The view is hidden and the flag lowered before listeners are told, so a handler finds the
    // closing finished. The handlers are then dropped, and each later showing needs its own. Being
    // unscaled, the delay runs on while game time is paused.
    Tween::Delay(this, CloseSeconds, [this] {
        Object().SetActive(false);
        _isClosing = false;
        OnClosed();
        OnClosed.Clear();
    }).SetUnscaled();
}

void StoreOfferItem::OnEnable() {
    // Each showing plays the intro from here again. Without an animation or an intro name the flag
    // stays down and Update does nothing.
    _waitingForIntro = false;
    if (_chestAnimation && !_initialAnimation.empty()) {
        _chestAnimation->Play(_initialAnimation);
        _waitingForIntro = true;
    }
}

void StoreOfferItem::Update() {
    // The order of the tests matters: the flag is up only when OnEnable found an animation, so the
    // pointer is not touched without one.
    if (!_waitingForIntro || !_chestAnimation->HasFinished(_initialAnimation)) return;
    _waitingForIntro = false;
    if (!_loopingAnimation.empty()) _chestAnimation->Play(_loopingAnimation);
}

// The packs

void StarterPack::Describe(Fields& fields) {
    StoreOfferItem::Describe(fields);
    fields("rewardViews", _rewardViews);
}

void StarterPack::RefreshRewardDisplay() {
    const std::vector<std::pair<CurrencyType, int>> rewards = _iap->GetRewardsInOrder(_boundItem);
    // With three rewards and five views, views 0 to 2 are filled and 3 and 4 are hidden. Rewards
    // beyond the last view are not shown, and an empty view entry still uses up its position.
    for (size_t i = 0; i < _rewardViews.size(); ++i) {
        if (!_rewardViews[i]) continue;
        _rewardViews[i]->Object().SetActive(i < rewards.size());
        if (i < rewards.size()) _rewardViews[i]->Setup(rewards[i].first, rewards[i].second, RewardViewTheme::Default, false);
    }
}

void WeaponPack::Describe(Fields& fields) {
    StoreOfferItem::Describe(fields);
    fields("itemsCountText", _itemsCountText)("itemsCountFormat", _itemsCountFormat);
}

void WeaponPack::Inject(Container& services) {
    StoreOfferItem::Inject(services);
    services(_chestConfigs);
}

void WeaponPack::RefreshRewardDisplay() {
    // Only the first reward that is neither money nor gems sets the count. If there is none, the
    // text stays as it was.
    for (const auto& [kind, amount] : _iap->GetRewardsInOrder(_boundItem)) {
        if (CurrencyTypeKind::IsMoneyOrGem(kind)) continue;
        _itemsCountText->SetText(Format(_itemsCountFormat, _chestConfigs->GetChestConfig(kind)->itemCount));
        return;
    }
}

void AmmoPack::Describe(Fields& fields) {
    StoreOfferItem::Describe(fields);
    fields("itemsCountText", _itemsCountText)("itemsCountFormat", _itemsCountFormat);
}

void AmmoPack::Inject(Container& services) {
    StoreOfferItem::Inject(services);
    services(_ammo);
}

void AmmoPack::RefreshRewardDisplay() {
    int clips = 0;
    for (const OfferItemContent& content : _boundItem.itemsList) {
        if (!content.type.starts_with(IAPHelper::AmmoCratePrefix)) continue;
        // Two crates of 10 clips and one of 25 add up to 45. A crate without a config adds
        // nothing.
        if (const Asset<AmmoCrateShopConfig> crate = _ammo->GetCrateConfig(content.type)) clips += crate->clipCount * content.amount;
    }
    _itemsCountText->SetText(Format(_itemsCountFormat, clips));
}

void SantaBundleOffer::Describe(Fields& fields) {
    StoreOfferItem::Describe(fields);
    fields("gearSlots", _gearSlots);
}

void SantaBundleOffer::Inject(Container& services) {
    StoreOfferItem::Inject(services);
    services(_gearFactory)(_chestConfigs);
}

void SantaBundleOffer::RefreshRewardDisplay() {
    // The counter runs on across all chests, so their gear fills the slots one after another.
    // Chests with three and two items in four slots fill three, then one, and the fifth item is
    // left out.
    size_t filled = 0;
    for (const auto& [kind, amount] : _iap->GetRewardsInOrder(_boundItem)) {
        if (!CurrencyTypeKind::IsChest(kind)) continue;
        for (GearItem& item : _chestConfigs->GetChestConfig(kind)->GetItemData(*_gearFactory)) {
            // This leaves only the inner loop. Later chests are still visited, but they stop here
            // on their first item.
            if (filled == _gearSlots.size()) break;
            GearDisplay& slot = *_gearSlots[filled++];
            slot.Object().SetActive(true);
            slot.SetData(std::move(item));
        }
    }
    // Setup may run again with fewer items, so slots left from a fuller offer have to be hidden.
    for (size_t i = filled; i < _gearSlots.size(); ++i) _gearSlots[i]->Object().SetActive(false);
}

}  // namespace Kestrane
