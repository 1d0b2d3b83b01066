/*
 * Shows and hides a badge by scaling its indicator, and swings its content while the badge is on.
 * Provider events, binding and enabling all lead to `SetIndicator`, which acts on changes of
 * `_shown` and starts or rewinds the swing. `_shown` is empty until the first state arrives, so
 * creation does not overwrite a state set earlier.
 */
#include "Scripts/foundation/widgets/NotificationDisplay.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Text.h"

namespace Kestrane {
namespace {

constexpr float PopSeconds = 0.5f;

}  // namespace

void NotificationDisplay::Describe(Fields& fields) {
    fields("indicator", _indicator)("indicatorAmountText", _indicatorAmountText)("content", _content);
    fields("defaultNotificationText", _defaultNotificationText)("notificationTextFormat", _notificationTextFormat);
    fields("idleMove", _idleMove)("idleRange", _idleRange)("idleFrequency", _idleFrequency)("idleEase", _idleEase);
    fields("idleRotate", _idleRotate)("idleRotationAngle", _idleRotationAngle)("idleRotationFrequency", _idleRotationFrequency);
}

void NotificationDisplay::OnCreate() {
    if (!_shown) ShowNotification(false, true);
}

void NotificationDisplay::OnEnable() {
    if (_notificationProvider) {
        int amount = 0;
        const bool has = _notificationProvider->HasNotifications(amount);
        ShowNotification(has, amount > 1 ? amount : 0, false);
    }
    // Disabling has rewound the swing, and `SetIndicator` does not restart it for an unchanged
    // state. The check leaves alone a swing that the call above has just started.
    if (_shown.value_or(false) && !_idleTween.IsActive()) StartIdleSwing();
}

void NotificationDisplay::BindNotificationProvider(INotificationProvider& provider) {
    if (_notificationProvider) _notificationProvider->OnNotificationAvailable.Unsubscribe(this);
    _notificationProvider = &provider;
    provider.OnNotificationAvailable.Subscribe(this, [this](int amount) { ShowNotification(amount); });
    int amount = 0;
    const bool has = provider.HasNotifications(amount);
    ShowNotification(has, amount, false);
}

void NotificationDisplay::ShowNotification(bool on, bool instant) { ShowNotification(on, 0, instant); }

void NotificationDisplay::ShowNotification(bool on, int amount, bool instant) {
    if (_indicatorAmountText)
        _indicatorAmountText->SetText(amount != 0 ? Format(_notificationTextFormat, amount) : _defaultNotificationText);
    SetIndicator(on, instant);
}

void NotificationDisplay::SetIndicator(bool on, bool instant) {
    const bool neverShown = !_shown && !on;
    // An empty `_shown` equals neither value, so the first call passes. For an unchanged state,
    // `instant` merely finishes a pop still under way.
    if (std::exchange(_shown, on) == on) {
        if (instant) _notificationTween.Complete();
        return;
    }
    // A pop-out cut short here must not go on to switch off an indicator that is popping in.
    _notificationTween.Kill();
    on ? StartIdleSwing() : _idleTween.Rewind();
    _indicator->SetActive(true);
    _indicator->SetLocalScale(on ? 0.0f : 1.0f);
    _notificationTween = Tween::Scale(_indicator, on ? 1.0f : 0.0f, PopSeconds).SetEase(on ? Ease::OutBack : Ease::InBack).LinkTo(this);
    if (!on) _notificationTween.OnComplete([this] { _indicator->SetActive(false); });
    // Completing comes after the handler is set, so that an instant hide also switches the
    // indicator off. A first state of hidden skips the pop-out too.
    if (instant || neverShown) _notificationTween.Complete();
}

void NotificationDisplay::StartIdleSwing() {
    _idleTween.Rewind();
    if (!_content || !IsActiveAndEnabled()) return;
    RectTransform& content = RectTransform::Of(*_content);
    // Read once, because the swing moves the content and a later reading could mistake a height in
    // mid-swing for the resting one.
    if (!_restingHeight) _restingHeight = content.AnchoredPosition().y;

    const auto swinging = [this](const Tween& step) { return step.SetEase(_idleEase).SetLoops(-1, LoopType::Yoyo); };
    const auto setHeight = [&content](float y) { content.SetAnchoredPosition({content.AnchoredPosition().x, y}); };
    _idleTween = Tween::Sequence(this).LinkTo(content);
    // The range is an absolute height: with a resting height of 20 and the default 50, the content
    // goes from 50 to 20 and back without end.
    if (_idleMove) _idleTween.Insert(0, swinging(Tween::Value(this, _idleRange, *_restingHeight, _idleFrequency, setHeight)));
    if (_idleRotate) {
        _idleTween.Insert(
            0, swinging(Tween::LocalRotate(_content, {0, 0, -_idleRotationAngle}, {0, 0, _idleRotationAngle}, _idleRotationFrequency)));
    }
}

}  // namespace Kestrane
