/*
 * Slides a page's content in from the side while its group fades, and keeps the page's button in
 * step. A press goes from the button through OnClick to OnTabSelected, and the listener there
 * decides which page turns. The base window's SetActive drops calls that change nothing, then
 * picks TurnInstant or TurnAnimated, and both finish by telling the page's logic whether it was
 * opened or closed.
 */
#include "Scripts/foundation/windows/Tab.h"

#include "Engine/ui/Button.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/widgets/NotificationDisplay.h"
#include "Scripts/foundation/windows/TabButton.h"

namespace Kestrane {

void Tab::Describe(Fields& fields) {
    TweenWindow::Describe(fields);
    fields("tabButton", _tabButton)("notificationProvidingContent", _notificationProvidingContent)("isLocked", _isLocked);
    fields("tabLogicContent", _tabLogicContent)("tabContent", _tabContent);
    fields("swipeDuration", _swipeDuration)("swipeEase", _swipeEase)("swipeDirection", _swipeDirection);
}

void Tab::OnCreate() {
    TweenWindow::OnCreate();
    _tabButton->GetButton().OnClick.Subscribe(this, &Tab::OnClick);
    if (_notificationProvidingContent) {
        _notificationProvidingContent->OnNotificationAvailable.Subscribe(this, [this](int amount) { OnNotificationAvailable(amount); });
    }
    if (NotificationDisplay* badge = _tabButton->Badge()) badge->BindNotificationProvider(*this);
}

bool Tab::HasNotifications(int& amount) {
    amount = 0;
    return _notificationProvidingContent && _notificationProvidingContent->HasNotifications(amount);
}

void Tab::OnClick() {
    if (!_isLocked && !_isTempLocked) OnTabSelected(*this);
}

void Tab::SetActive(bool value, float delay, bool immediately) {
    TweenWindow::SetActive(value, delay, immediately);
    // Runs even when the base has returned early because the page already was in this state, so
    // the first call also gives the button its look.
    _tabButton->SetSelected(value, immediately);
}

void Tab::SetActiveState(bool active) {
    if (!active) OnTabClosed();
    SetActive(active, true);
}

RectTransform& Tab::Content() { return _tabContent ? *_tabContent : RectTransform::Of(Object()); }

void Tab::TurnInstant(bool on) {
    // An unfinished swipe would go on moving the anchors after they are set below.
    _swipeTween.Kill();
    Object().SetActive(on);
    Group().SetAlpha(1);
    Content().SetAnchors({0, 0}, {1, 1});
    TellContent(on);
}

void Tab::TurnAnimated(bool on, float) {
    // With direction {1, 0}, away = 1 gives anchors {1, 0} to {2, 1}, one full width to the side,
    // and away = 0 gives {0, 0} to {1, 1}, filling the parent.
    const auto place = [this](float away) { Content().SetAnchors(_swipeDirection * away, 1.0f + _swipeDirection * away); };
    const float from = on ? 1 : 0;
    place(from);
    Group().SetAlpha(1 - from);

    _swipeTween.Kill();
    _swipeTween = Tween::Sequence(this)
                      .Append(Tween::Value(this, from, 1 - from, _swipeDuration, place).SetEase(_swipeEase))
                      .Join(UITween::Fade(Group(), from, _swipeDuration).SetEase(on ? Ease::OutSine : Ease::InSine));
    if (on) {
        Object().SetActive(true);
    } else {
        // The page stays active until the swipe out has ended, or there would be nothing to see.
        _swipeTween.OnComplete([this] { Object().SetActive(false); });
    }
    TellContent(on);
}

void Tab::TellContent(bool opened) {
    if (_tabLogicContent) opened ? _tabLogicContent->TabOpened() : _tabLogicContent->TabClosed();
}

}  // namespace Kestrane
