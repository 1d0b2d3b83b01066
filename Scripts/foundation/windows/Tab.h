#pragma once

#include "Scripts/foundation/widgets/INotificationProvider.h"
#include "Scripts/foundation/windows/TweenWindow.h"

namespace Kestrane {

class RectTransform;
class TabButton;

/// For a page's logic that wants to know when the page is on show.
class ITabContent {
public:
    virtual void TabOpened() = 0;
    virtual void TabClosed() = 0;

protected:
    ~ITabContent() = default;
};

/// A page of the home screen. It swipes in sideways, and passes its content's news on to its button's badge.
class Tab : public TweenWindow, public INotificationProvider {
public:
    Event<Tab&> OnTabSelected;  ///< Its button was pressed.
    Event<> OnTabClosed;

    void Describe(Fields& fields) override;

    using TweenWindow::SetActive;
    void SetActive(bool value, float delay, bool immediately) override;
    /// False closes the page at once, without a swipe.
    void SetActiveState(bool active);
    /// The side that the content comes from and leaves to.
    void SetDirection(Vec2 direction) { _swipeDirection = Normalized(direction); }
    /// While locked, its button does not select it.
    void Lock(bool on) { _isTempLocked = on; }

    TabButton& GetTabButton() const { return *_tabButton; }
    bool HasNotifications(int& amount) override;

protected:
    void OnCreate() override;
    void TurnInstant(bool on) override;
    void TurnAnimated(bool on, float delay) override;

private:
    void OnClick();
    void TellContent(bool opened);
    RectTransform& Content();

    Ref<TabButton> _tabButton;
    Ref<INotificationProvider> _notificationProvidingContent;
    bool _isLocked = false;
    Ref<ITabContent> _tabLogicContent;
    Ref<RectTransform> _tabContent;  ///< What swipes; the page itself when not set.
    float _swipeDuration = 0.5f;     ///< Seconds.
    Ease _swipeEase = Ease::OutCubic;
    Vec2 _swipeDirection{1, 0};

    Tween _swipeTween;
    bool _isTempLocked = false;
};

}  // namespace Kestrane
