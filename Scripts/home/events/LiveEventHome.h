// What the live events' buttons and controllers on the home screen have in common.
#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/foundation/menu_queue/MenuAction.h"
#include "Scripts/shop/popups/HomeScreenOfferButton.h"

namespace Kestrane {

class InfoPopup;
class MenuActionQueue;
class Text;

/// A live event's button, which stays locked, with the battles played of those needed, until the event opens.
class LiveEventHomeButton : public HomeScreenOfferButton {
public:
    void Describe(Fields& fields) override;

protected:
    /// Locked, it shows `battles`/`needed` and hides its timer and what `hideBeforeUnlock` lists, and takes no taps.
    void ShowLocked(bool locked, int battles, int needed);

    Ref<SceneObject> lockedContainer, timerLabelObject;
    Ref<Text> lockedProgressLabel;
    Ref<HomeScreenOfferButton> homeOfferButton;
    std::vector<Ref<SceneObject>> hideBeforeUnlock;
};

/// Puts one live event on the home screen. It brings the event up to date on the first frame, on every return to the home screen and
/// after new remote tuning; offers the menu queue one flow, which shows by itself when the event has news; runs a flow from the
/// event's button too; and opens the event's intro on `popupParent`. A subclass that overrides `OnCreate` calls this one's first.
class LiveEventHomeController : public Component, public IMenuActionProvider {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Ends or starts what is due, then shows the button anew.
    virtual void RefreshForHomeScreen() = 0;

    MenuActionId Id() const final { return _action; }
    bool WantsToRun(MenuContext) final { return WantsToAutoShow(); }
    void Run(MenuContext, MenuActionDone onDone) final;

protected:
    explicit LiveEventHomeController(MenuActionId action) : _action(action) {}

    void OnCreate() override;
    void OnFirstFrame() override { RefreshForHomeScreen(); }

    /// The event's button on the home screen, whose taps reach `OnHomeButtonClicked`; none leaves the event without one.
    virtual HomeScreenOfferButton* HomeButton() const = 0;
    virtual void OnHomeButtonClicked() = 0;
    /// Whether the menu queue should run the flow by itself now.
    virtual bool WantsToAutoShow() const = 0;
    /// Runs the flow that the menu queue asked for, which ends in `FinishFlow`.
    virtual void RunAutoShow() = 0;
    /// Lets the menu queue go on, if it waits for this event.
    void FinishFlow();

    /// Opens the intro. Its button removes it and then calls `onPlay`.
    void OpenIntro(std::function<void()> onPlay);
    /// Removes the intro, if it is open, without calling its `onPlay`.
    void CloseIntro();
    bool IsIntroOpen() const { return bool(_intro); }

    Ref<SceneObject> popupParent;
    Prefab<InfoPopup> introTemplate;

private:
    MenuActionId _action;
    Ref<MenuActionQueue> _menuActionQueue;
    Ref<InfoPopup> _intro;
    MenuActionDone _onFlowFinished;
};

}  // namespace Kestrane
