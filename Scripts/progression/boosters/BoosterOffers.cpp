/*
 * Lays the controller's offer list over the buttons and turns a tap into a single payment. Money
 * goes from `Open` straight to `Sold`; a video passes through `AwaitingVideo` and then either
 * returns to `Open` or is sold. Both ways end in `Sell`, which raises `OnPaid`. `Show` must run
 * first, as it sets the condition that every tap is tested against.
 */
#include "Scripts/progression/boosters/BoosterOffers.h"

#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/progression/boosters/BoosterController.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/loadout/Refusal.h"
#include "Scripts/progression/ports/ITopUp.h"

namespace Kestrane {
namespace {

constexpr const char* SpendReason = "booster_purchase";

}  // namespace

void BoosterOffers::Inject(Container& services) { services(_boosterController)(_currenciesManager).Optional(_topUpManager); }

void BoosterOffers::Show(std::function<bool()> canBuy) {
    _canBuy = std::move(canBuy);
    const std::vector<BoosterInfo> infos = _boosterController->GetBoosterInfos();
    // Button and offer are matched by index: five buttons and three offers hide the last two,
    // while offers beyond the buttons are not shown.
    for (size_t index = 0; index < _buttons.size(); ++index) {
        BoosterButton& button = *_buttons[index];
        button.Object().SetActive(index < infos.size());
        if (index >= infos.size()) continue;

        std::optional<int> cost;
        // Left empty when cash is off, which makes `SetData` hide the price button.
        if (_boosterController->IsCashEnabled()) cost = _boosterController->GetBoosterCost(infos[index].Definition->type);
        button.SetData(infos[index], cost, _boosterController->IsRvEnabled());
        button.OnPurchaseClick.Subscribe(this, [this, &button] { BuyWithMoney(button); });
        button.OnRvClick.Subscribe(this, [this, &button] { BuyWithVideo(button); });
    }
}

void BoosterOffers::BuyWithMoney(BoosterButton& button) {
    if (!TakesTaps()) return;
    const BoosterDefinition& booster = *button.Info().Definition;
    // Worked out again at the tap, so the charge follows the current settings and not the printed
    // text.
    const int cost = _boosterController->GetBoosterCost(booster.type);
    Currency& money = _currenciesManager->GetCurrency(CurrencyType::Money);
    if (money.Value() < cost) {
        // With 300 held and a cost of 500, the top-up is asked for the missing 200. The refusal
        // appears only if there is no top-up or it reports false. Nothing is spent and the state
        // stays `Open`, so the player can try again.
        if (!_topUpManager || !_topUpManager->ShowTopUpOfferMoney(SpendReason, cost - money.Value())) ShowRefusal(button.Object());
        return;
    }
    money.Add(-cost, SpendReason);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(-cost, "spend", SpendReason, "Money", _location, "booster", 0,
                                                                   booster.displayName);
    Sell(button, "soft");
}

void BoosterOffers::BuyWithVideo(BoosterButton& button) {
    const std::string& placement = button.Info().Definition->rvPlacement;
    if (!TakesTaps() || !AdHelper::IsRewardReady(placement)) return;
    // Set before the call, so a callback that arrives at once is not overwritten. Meanwhile taps
    // are ignored and the chest pop-up refuses to close.
    _state = State::AwaitingVideo;
    AdHelper::ShowReward(placement, this, [this, &button](bool rewarded) {
        // Reopened whatever the outcome, so a video that gave no reward can be tried again.
        _state = State::Open;
        if (rewarded) Sell(button, "RV");
    });
}

void BoosterOffers::Sell(BoosterButton& chosen, const std::string& source) {
    // Must precede `OnPaid`, whose listener closes the pop-up and asks this object whether a video
    // is pending.
    _state = State::Sold;
    for (const Ref<BoosterButton>& button : _buttons) button->SetSelected(button.Get() == &chosen);
    OnPaid(source, chosen.Info());
}

}  // namespace Kestrane
