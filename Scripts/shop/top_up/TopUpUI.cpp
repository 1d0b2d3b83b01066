/*
 * Shows the top-up window when the manager raises a money or gem offer, and turns taps into a
 * video or a purchase. ShowMoney and ShowGems fill the texts, the video item and the pack items,
 * then activate the window. WatchVideo and Buy hand the choice back to the manager and end in
 * Dismiss. The active state serves as the lock: once the window is dismissed, further taps do
 * nothing.
 */
#include "Scripts/shop/top_up/TopUpUI.h"

#include "Engine/core/Format.h"
#include "Engine/scene/Tween.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/text/FormatHelper.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/shop/views/PriceButton.h"

namespace Kestrane {
namespace {

// Shared by video and pack amounts, so both are written in the same style.
constexpr int AmountDigits = 2;

}  // namespace

void TopUpOfferItem::Describe(Fields& fields) {
    fields("cashAmountText", _cashAmountText)("purchaseButton", _purchaseButton)("priceButton", _priceButton);
}

void TopUpOfferItem::OnCreate() {
    // Subscribed once and forwarded to `_onClick`. Each setup just replaces that function, so
    // showing the window again does not add a second handler to one tap.
    _purchaseButton->OnClick.Subscribe(this, [this] {
        if (_onClick) _onClick();
    });
}

void TopUpOfferItem::SetupRv(int reward, std::function<void()> onClick) {
    _cashAmountText->SetText(FormatHelper::FormatNumber(reward, AmountDigits));
    _onClick = std::move(onClick);
}

void TopUpOfferItem::SetupIAP(const TopUpManager::IapOffer& iap, std::function<void()> onClick) {
    _cashAmountText->SetText(FormatHelper::FormatNumber(iap.RewardAmount, AmountDigits));
    // The price button is optional, as an item used for a video has no price to show.
    if (_priceButton) _priceButton->SetPrice(iap.offer);
    _onClick = std::move(onClick);
}

void TopUpUI::Describe(Fields& fields) {
    TweenWindow::Describe(fields);
    fields("amountText", _amountText)("rvButton", _rvButton)("skipButtons", _skipButtons)("oldUIParent", _oldUIParent);
    fields("newUIParent", _newUIParent)("gapText", _gapText)("newRvItemMoney", _newRvItemMoney)("rvItemGem", _rvItemGem);
    fields("iapMoneyItems", _iapMoneyItems)("iapGemItems", _iapGemItems)("moneyOffersParent", _moneyOffersParent);
    fields("gemOffersParent", _gemOffersParent)("descriptionText", _descriptionText);
    fields("moneyDescription", _moneyDescription)("gemDescription", _gemDescription);
}

void TopUpUI::DescribeActions(Actions& actions) {
    TweenWindow::DescribeActions(actions);
    actions("WatchVideo", [this] { WatchVideo(CurrencyType::Money); })("Dismiss", this, &TopUpUI::Dismiss);
}

void TopUpUI::Inject(Container& services) {
    TweenWindow::Inject(services);
    services(_topUpManager)(_currenciesManager);
}

void TopUpUI::OnCreate() {
    TweenWindow::OnCreate();
    // Subscribed on creation rather than on showing, since these events are what opens the window.
    _topUpManager->OnMoneyTriggered.Subscribe(
        this, [this](int gap, bool packs, const TopUpManager::Slots& slots) { ShowMoney(gap, packs, slots); });
    _topUpManager->OnGemTriggered.Subscribe(this, [this](int gap, const TopUpManager::Slots& slots) { ShowGems(gap, slots); });
    if (_rvButton) _rvButton->OnClick.Subscribe(this, [this] { WatchVideo(CurrencyType::Money); });
    for (const Ref<Button>& skip : _skipButtons) skip->OnClick.Subscribe(this, [this] { Dismiss(); });
}

void TopUpUI::ShowMoney(int gap, bool packsEnabled, const TopUpManager::Slots& slots) {
    const int balance = _currenciesManager->Money();
    _amountText->SetText(std::to_string(_topUpManager->GetRewardAmount()));
    // Exactly one layout is active: the old one without packs, the new one with them.
    _oldUIParent->SetActive(!packsEnabled);
    _newUIParent->SetActive(packsEnabled);
    if (packsEnabled) {
        // The gem and money offers share the new layout, so each show method hides the other's
        // part, which may remain from an earlier offer.
        _gemOffersParent->SetActive(false);
        _moneyOffersParent->SetActive(true);
        _descriptionText->SetText(_moneyDescription);
        _newRvItemMoney->Object().SetActive(_topUpManager->IsRvEnabled());
        _newRvItemMoney->SetupRv(_topUpManager->GetRewardAmount(), [this] { WatchVideo(CurrencyType::Money); });
        FillPacks(_iapMoneyItems, slots);
    }
    // Shows what the player has against what is needed: a balance of 300 and a gap of 200 read
    // 300/500.
    _gapText->SetText(Format("<sprite name=money>{0}<color=#D9D9D9>/{1}</color>", balance, balance + gap));
    // Activated last, once the contents are filled in.
    SetActive(true);
}

void TopUpUI::ShowGems(int gap, const TopUpManager::Slots& slots) {
    const int balance = _currenciesManager->GetValue(CurrencyType::Gem);
    _amountText->SetText(std::to_string(_topUpManager->GetRewardAmount()));
    _oldUIParent->SetActive(false);
    _newUIParent->SetActive(true);
    _descriptionText->SetText(_gemDescription);
    _moneyOffersParent->SetActive(false);
    _gemOffersParent->SetActive(true);
    _rvItemGem->Object().SetActive(true);
    _rvItemGem->SetupRv(_topUpManager->GetRewardAmount(), [this] { WatchVideo(CurrencyType::Gem); });
    _gapText->SetText(Format("<sprite name=gem>{0}<color=#D9D9D9>/{1}</color>", balance, balance + gap));
    FillPacks(_iapGemItems, slots);
    SetActive(true);
}

void TopUpUI::FillPacks(const std::vector<Ref<TopUpOfferItem>>& items, const TopUpManager::Slots& slots) {
    for (size_t i = 0; i < items.size(); ++i) {
        // Items beyond the slots get no pack and are hidden: with three items and two slots, the
        // third disappears, as does one whose slot is empty.
        const std::shared_ptr<const TopUpManager::IapOffer> pack = i < slots.size() ? slots[i] : nullptr;
        items[i]->Object().SetActive(bool(pack));
        // The handler holds the shared pointer, so the pack stays alive as long as the item can be
        // tapped for it.
        if (pack) items[i]->SetupIAP(*pack, [this, pack, item = items[i]] { Buy(pack, item); });
    }
}

void TopUpUI::WatchVideo(CurrencyType currency) {
    if (!IsActive()) return;  // A second tap while it hides.
    // The position is read now and passed by value, so the reward can still fly from there after
    // the window has hidden. The window does not wait for the video; the manager pays when it
    // ends.
    _topUpManager->ShowRewardedAd(currency, Vec2(_amountText->Object().Position()));
    Dismiss();
}

void TopUpUI::Buy(const std::shared_ptr<const TopUpManager::IapOffer>& pack, const Ref<TopUpOfferItem>& item) {
    if (!IsActive() || !item) return;
    // Unlike a video, a purchase keeps the window open until it completes. The reference is
    // checked because the window may be gone by then.
    _topUpManager->PurchaseIap(pack.get(), item->Object().Position(), &item->Object(), [self = Ref(this)] {
        if (self) self->Dismiss();
    });
}

void TopUpUI::Dismiss() {
    // A purchase can complete after the player has already skipped; this stops that second call
    // from announcing the dismissal twice.
    if (!IsActive()) return;
    SetActive(false);
    // Unscaled, so listeners hear of the dismissal even while game time is paused.
    Tween::Delay(this, DismissedDelay, [this] { _topUpManager->OnTopUpDismissed(); }).SetUnscaled();
}

}  // namespace Kestrane
