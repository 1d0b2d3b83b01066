#pragma once

#include "Scripts/progression/boosters/BoosterButton.h"

namespace Kestrane {

class BoosterController;
class CurrenciesManager;
class ITopUp;

/// The list of boosters in a pop-up: it takes the payment for one of them, and leaves what follows to that pop-up.
class BoosterOffers : public Component {
public:
    Event<std::string, BoosterInfo> OnPaid;  ///< With "soft" for money or "RV" for a video. No second one can be bought.

    void Describe(Fields& fields) override { fields("_buttons", _buttons)("_location", _location); }
    void Inject(Container& services) override;

    /// Taps count only while `canBuy` holds.
    void Show(std::function<bool()> canBuy);
    bool IsAwaitingVideo() const { return _state == State::AwaitingVideo; }

private:
    enum class State { Open, AwaitingVideo, Sold };

    bool TakesTaps() const { return _state == State::Open && _canBuy(); }
    void BuyWithMoney(BoosterButton& button);
    void BuyWithVideo(BoosterButton& button);
    void Sell(BoosterButton& chosen, const std::string& source);

    std::vector<Ref<BoosterButton>> _buttons;  ///< Those beyond the offer are hidden.
    std::string _location;                     ///< For analytics.

    Ref<BoosterController> _boosterController;
    Ref<CurrenciesManager> _currenciesManager;
    Ref<ITopUp> _topUpManager;
    std::function<bool()> _canBuy;
    State _state = State::Open;
};

}  // namespace Kestrane
