/*
 * Draws a reward button with a cooldown and hands out its reward, either for nothing or after a
 * video. A tick each second, a tap and the cooldown actions lead to UpdateState, which reads the
 * shared timer and sets what shows and whether a tap counts. OnClickCollect then pays at once, or
 * asks the IAP helper for a video and pays in its callback. Subclasses supply the placement and
 * the reward. UpdateState needs the injected services, so it waits for the first frame.
 */
#include "Scripts/shop/timed_videos/TimedRvButton.h"

#include "Engine/scene/Tween.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/foundation/helpers/CountdownTextFormat.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/chests/GearChestController.h"
#include "Scripts/shop/purchases/IAPHelper.h"
#include "Scripts/shop/purchases/VideoReward.h"

namespace Kestrane {
namespace {

constexpr float TickSeconds = 1;

// Skips a part that is not set, so a button can do without, say, a loading icon. The content
// parent and the open button are used unchecked and must be set.
void SetActive(const Ref<SceneObject>& part, bool active) {
    if (part) part->SetActive(active);
}

}  // namespace

void TimedRvButton::Describe(Fields& fields) {
    fields("timedRvConfig", _timedRvConfig)("timeText", _timeText)("amountText", _amountText);
    fields("contentParent", _contentParent)("timerParent", _timerParent)("amountParent", _amountParent);
    fields("openButtonParent", _openButtonParent)("openButton", _openButton)("loadingIcon", _loadingIcon)("videoIcon", _videoIcon);
    fields("isFree", _isFree);
}

void TimedRvButton::DescribeActions(Actions& actions) {
    actions("OnClickCollect", this, &TimedRvButton::OnClickCollect);
    actions("ResetCooldown", this, &TimedRvButton::ResetCooldown)("FillCooldown", this, &TimedRvButton::FillCooldown);
}

void TimedRvButton::Inject(Container& services) { services(_ratingHelper)(_timedRvController)(_iap); }

void TimedRvButton::OnFirstFrame() {
    _ready = true;
    // Loops without end and in unscaled time, so the countdown goes on while game time is paused.
    Tween::Delay(this, TickSeconds).SetLoops(-1).SetUnscaled().OnLoop([this] { UpdateState(); });
    UpdateState();
}

void TimedRvButton::OnEnable() {
    // Enabling can come before the first frame, when the services may not exist yet; OnFirstFrame
    // then does the first draw.
    if (_ready) UpdateState();
}

Vec2 TimedRvButton::ScreenPosition() const { return Vec2(Object().Position()); }

void TimedRvButton::OnClickCollect() {
    if (!_canOpen || _isInProgress) return;
    const TimedRvType type = _timedRvConfig->type;
    if (_isFree) {
        // `_canOpen` dates from the last draw, and the same reward may have been taken elsewhere
        // since, so the shared timer is asked again.
        if (!_timedRvController->IsRewardAvailable(type)) return;
        // Must come before UpdateState, which would otherwise still find the timer run out and
        // leave the button open.
        _timedRvController->RewardGiven(type);
        GiveReward();
        return UpdateState();
    }
    _isInProgress = true;  // Until the video ends, or the next tick finds that none started.
    _iap->PurchaseTimedRv(type, GetRvPlacement(), [self = Ref<TimedRvButton>(this)](bool watched) {
        // The button may be gone by the time the video ends.
        if (!self) return;
        if (watched) self->GiveReward();
        self->UpdateState();
    });
}

void TimedRvButton::UpdateState() {
    const bool offered =
        _timedRvConfig->isEnabled && _timedRvConfig->showHomeScreenButton && _ratingHelper->PlayerRating() > MinRatingToShow;
    _contentParent->SetActive(offered);
    if (!offered || !IsActiveAndEnabled()) return;

    // With 42 seconds left and a video loaded, the timer shows, the amount and open button hide,
    // and taps are refused. At 0 the parts swap, and the button can be pressed if it is free or a
    // video is loaded.
    const float remaining = _timedRvController->GetTimer(_timedRvConfig->type);
    const bool ready = remaining <= 0;
    const bool loaded = _isFree || AdHelper::IsRewardReady();
    SetActive(_timerParent, !ready);
    SetActive(_amountParent, ready);
    SetActive(_openButtonParent, ready);
    SetActive(_videoIcon, !_isFree && loaded);
    SetActive(_loadingIcon, !_isFree && !loaded);
    _openButton->SetInteractable(ready && loaded);
    if (!ready) _timeText->SetText(CountdownTextFormat::FromRemainingSeconds(remaining));
    _canOpen = ready;
    _isInProgress = !ready;
    UpdateReward();
}

// Despite the name this starts the full cooldown, so the button closes; FillCooldown is the one
// that ends it.
void TimedRvButton::ResetCooldown() {
    _timedRvController->ResetTimer(_timedRvConfig->type);
    UpdateState();
}

void TimedRvButton::FillCooldown() {
    _timedRvController->FillTimer(_timedRvConfig->type);
    UpdateState();
}

void TimedRvButton::PayCurrency(CurrencyType currency, int amount, std::string reason) const {
    const VideoReward reward{.currency = currency,
                             .amount = amount,
                             .reason = std::move(reason),
                             .placement = GetRvPlacement(),
                             .source = "timed_rv",
                             .location = "main_menu",
                             .details = GetRvPlacement()};
    reward.Pay(ScreenPosition());
}

// Keeps the amount it shows, so that GiveReward pays the figure the player last saw.
void MoneyRvButton::UpdateReward() {
    _rewardAmount = _timedRvController->GetRewardAmount(*_timedRvConfig);
    _amountText->SetText(std::to_string(_rewardAmount));
}

void MoneyRvButton::GiveReward() { PayCurrency(CurrencyType::Money, _rewardAmount, "timed_rv_money"); }

// UpdateReward stays empty here: the gem amount is read once, now if the offers are ready or else
// when the event comes, not at each draw.
void GemRvButton::OnFirstFrame() {
    TimedRvButton::OnFirstFrame();
    if (_iap->IsIAPInitialized()) return RefreshReward();
    _iap->OnIAPInitialized.Subscribe(this, &GemRvButton::RefreshReward);
}

void GemRvButton::RefreshReward() {
    _rewardAmount = _iap->GetTimedRvRewardAmount(CurrencyType::Gem);
    _amountText->SetText(std::to_string(_rewardAmount));
}

void GemRvButton::GiveReward() { PayCurrency(CurrencyType::Gem, _rewardAmount, "timed_rv_gem"); }

void ChestRvButton::Describe(Fields& fields) {
    TimedRvButton::Describe(fields);
    fields("chestConfig", _chestConfig);
}

void ChestRvButton::Inject(Container& services) {
    TimedRvButton::Inject(services);
    services(_gearChestController);
}

// The chest comes from this button's own field; the timed configuration supplies only the cooldown
// and visibility.
void ChestRvButton::GiveReward() {
    _gearChestController->OpenChest(_chestConfig, 1, true, nullptr, GetRvPlacement(), Acquisition::Ad(GetRvPlacement()));
}

}  // namespace Kestrane
