#pragma once

#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/shop/top_up/TopUpManager.h"

namespace Kestrane {

class CurrenciesManager;
class Text;

/// The pop-up of a top-up: what the player has, what they need, and the video.
class TopUpUI : public TweenWindow {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;  ///< Adds "WatchVideo".
    void Inject(Container& services) override;

private:
    void OnCreate() override;
    void ShowMoney(int gap);
    void WatchVideo();

    Ref<Text> _amountText, _gapText;
    Ref<TopUpManager> _topUpManager;
    Ref<CurrenciesManager> _currenciesManager;
};

}  // namespace Kestrane
