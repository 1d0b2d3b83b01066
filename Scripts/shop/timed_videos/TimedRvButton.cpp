#include "Scripts/shop/timed_videos/TimedRvButton.h"

#include "Engine/scene/Tween.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/foundation/helpers/CountdownTextFormat.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/shop/VideoReward.h"

namespace Kestrane {
namespace {

constexpr float TickSeconds = 1;

}  // namespace

void TimedRvButton::Describe(Fields& fields) {
    fields("timedRvConfig", _timedRvConfig)("timeText", _timeText)("amountText", _amountText);
    fields("contentParent", _contentParent)("timerParent", _timerParent)("amountParent", _amountParent);
    fields("openButton", _openButton)("loadingIcon", _loadingIcon)("videoIcon", _videoIcon);
}

void TimedRvButton::DescribeActions(Actions& actions) { actions("OnClickCollect", this, &TimedRvButton::OnClickCollect); }

void TimedRvButton::Inject(Container& services) { services(_ratingHelper)(_timedRvController); }

void TimedRvButton::OnFirstFrame() {
    _isTicking = true;
    Tween::Delay(this, TickSeconds).SetLoops(-1).SetUnscaled().OnLoop([this] { UpdateState(); });
    UpdateState();
}

void TimedRvButton::OnEnable() {
    if (_isTicking) UpdateState();  // Before the first frame the services may not be created yet.
}

void TimedRvButton::OnClickCollect() {
    _timedRvController->Watch(_timedRvConfig->type, GetRvPlacement(), [self = Ref<TimedRvButton>(this)] {
        if (!self) return;
        self->GiveReward();
        self->UpdateState();
    });
}

void TimedRvButton::UpdateState() {
    const bool offered =
        _timedRvConfig->isEnabled && _timedRvConfig->showHomeScreenButton && _ratingHelper->PlayerRating() > MinRatingToShow;
    _contentParent->SetActive(offered);
    if (!offered || !IsActiveAndEnabled()) return;

    const float remaining = _timedRvController->GetTimer(_timedRvConfig->type);
    const bool ready = remaining <= 0;
    const bool loaded = AdHelper::IsRewardReady();
    _timerParent->SetActive(!ready);
    _amountParent->SetActive(ready);
    _videoIcon->SetActive(loaded);
    _loadingIcon->SetActive(!loaded);
    _openButton->SetInteractable(ready && loaded);
    _timeText->SetText(CountdownTextFormat::FromRemainingSeconds(remaining));
    UpdateReward();
}

void MoneyRvButton::UpdateReward() {
    _rewardAmount = _timedRvController->GetRewardAmount(*_timedRvConfig);
    _amountText->SetText(std::to_string(_rewardAmount));
}

void MoneyRvButton::GiveReward() {
    const VideoReward reward{.currency = CurrencyType::Money,
                             .amount = _rewardAmount,
                             .reason = "timed_rv_money",
                             .placement = GetRvPlacement(),
                             .source = "timed_rv",
                             .location = "main_menu",
                             .details = GetRvPlacement()};
    reward.Pay(Vec2(_amountText->Object().Position()));
}

}  // namespace Kestrane
