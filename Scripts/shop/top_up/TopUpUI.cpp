#include "Scripts/shop/top_up/TopUpUI.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Text.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"

namespace Kestrane {

void TopUpUI::Describe(Fields& fields) {
    TweenWindow::Describe(fields);
    fields("amountText", _amountText)("gapText", _gapText);
}

void TopUpUI::DescribeActions(Actions& actions) {
    TweenWindow::DescribeActions(actions);
    actions("WatchVideo", this, &TopUpUI::WatchVideo);
}

void TopUpUI::Inject(Container& services) {
    TweenWindow::Inject(services);
    services(_topUpManager)(_currenciesManager);
}

void TopUpUI::OnCreate() {
    TweenWindow::OnCreate();
    _topUpManager->OnMoneyTriggered.Subscribe(this, [this](int gap, bool, const TopUpManager::Slots&) { ShowMoney(gap); });
}

void TopUpUI::ShowMoney(int gap) {
    const int balance = _currenciesManager->Money();
    _amountText->SetText(std::to_string(_topUpManager->GetRewardAmount()));
    _gapText->SetText(Format("<sprite name=money>{0}<color=#D9D9D9>/{1}</color>", balance, balance + gap));
    SetActive(true);
}

void TopUpUI::WatchVideo() {
    if (!IsActive()) return;
    _topUpManager->ShowRewardedAd(CurrencyType::Money, Vec2(_amountText->Object().Position()));
    SetActive(false);
}

}  // namespace Kestrane
