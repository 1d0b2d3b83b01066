#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/types/CurrencyType.h"

namespace Kestrane {

class IAPHelper;
class PriceButton;
class TimedRvConfig;
class TimedRvController;

/// The price of a tile paid with a video: "FREE" when the video's cooldown is over, the time left until then otherwise. The cooldown
/// is that kind's, shared with every other button that pays the same kind for a video.
class ShopItemRvTimer : public Component {
public:
    void Describe(Fields& fields) override { fields("priceButton", _priceButton); }
    void Inject(Container& services) override { services(_timedRvController)(_iap); }

    /// Hides itself when no enabled video pays that kind.
    void Initialize(CurrencyType rewardCurrencyType);
    void RefreshFromController();
    /// After a watched video: the full cooldown starts again.
    void OnRewardGiven();
    bool IsReady() const;

private:
    void OnEnable() override;
    void UpdateDisplay();
    bool IsUsable() const;

    Ref<PriceButton> _priceButton;
    Ref<TimedRvController> _timedRvController;
    Ref<IAPHelper> _iap;
    const TimedRvConfig* _timedRvConfig = nullptr;
    bool _isInitialized = false;
    float _readyAtRealtime = 0;
    Tween _tickTween;
};

}  // namespace Kestrane
