/*
 * Turns the cooldown kept by the video controller into a local deadline and redraws the price
 * button from it once a second. Initialize must come first, as it finds the configuration; without
 * an enabled one the object hides and IsReady stays false. The deadline is read from the
 * controller again on enabling and after a reward.
 */
#include "Scripts/shop/store/ShopItemRvTimer.h"

#include "Scripts/foundation/helpers/CountdownTextFormat.h"
#include "Scripts/shop/purchases/IAPHelper.h"
#include "Scripts/shop/views/PriceButton.h"

namespace Kestrane {

void ShopItemRvTimer::Initialize(CurrencyType rewardCurrencyType) {
    SetEnabled(true);
    _isInitialized = true;
    _timedRvConfig = _iap->GetTimedRvConfigForCurrency(rewardCurrencyType);
    if (!IsUsable()) {
        Object().SetActive(false);
        return;
    }
    // The controller's remaining time becomes a fixed moment: 90 seconds left at 100 gives 190,
    // and the display needs only subtract. Unscaled time keeps it running while the game is
    // paused.
    _readyAtRealtime = Time::UnscaledNow() + _timedRvController->GetTimer(_timedRvConfig->type);
    UpdateDisplay();
    // Initialize may be called again, and the old endless loop would otherwise tick beside the new
    // one.
    _tickTween.Kill();
    _tickTween = Tween::Delay(this, 1).SetLoops(-1).SetUnscaled().OnLoop([this] { UpdateDisplay(); });
}

bool ShopItemRvTimer::IsUsable() const { return _timedRvConfig && _timedRvConfig->isEnabled; }

bool ShopItemRvTimer::IsReady() const { return IsUsable() && _readyAtRealtime <= Time::UnscaledNow(); }

void ShopItemRvTimer::OnEnable() {
    if (_isInitialized) RefreshFromController();
}

void ShopItemRvTimer::RefreshFromController() {
    if (!IsUsable()) return;
    _readyAtRealtime = Time::UnscaledNow() + _timedRvController->GetTimer(_timedRvConfig->type);
    UpdateDisplay();
}

void ShopItemRvTimer::OnRewardGiven() {
    if (!IsUsable()) return;
    _timedRvController->RewardGiven(_timedRvConfig->type);
    _readyAtRealtime = Time::UnscaledNow() + _timedRvController->GetTimer(_timedRvConfig->type);
    UpdateDisplay();
}

void ShopItemRvTimer::UpdateDisplay() {
    if (!IsUsable()) {
        Object().SetActive(false);
        return;
    }
    if (!IsActiveAndEnabled()) return;
    const float remaining = std::max(0.0f, _readyAtRealtime - Time::UnscaledNow());
    if (remaining <= 0) {
        _priceButton->SetFree(false);
    } else {
        _priceButton->SetFreeIn(CountdownTextFormat::FromRemainingSeconds(remaining));
    }
}

}  // namespace Kestrane
