/*
 * Holds the shared behaviour of live event buttons and controllers. A controller joins the menu
 * queue and refreshes on a return to the menu or on new remote tuning. A queued flow keeps the
 * queue's callback until `FinishFlow` hands control back.
 */
#include "Scripts/home/events/LiveEventHome.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/remote/RemoteConfigController.h"
#include "Scripts/foundation/windows/InfoPopup.h"
#include "Scripts/home/menu/Menu.h"

namespace Kestrane {

void LiveEventHomeButton::Describe(Fields& fields) {
    HomeScreenOfferButton::Describe(fields);
    fields("lockedContainer", lockedContainer)("lockedProgressLabel", lockedProgressLabel)("timerLabelObject", timerLabelObject);
    fields("homeOfferButton", homeOfferButton)("hideBeforeUnlock", hideBeforeUnlock);
}

void LiveEventHomeButton::ShowLocked(bool locked, int battles, int needed) {
    if (lockedContainer) lockedContainer->SetActive(locked);
    if (homeOfferButton) homeOfferButton->SetInteractable(!locked);
    if (timerLabelObject) timerLabelObject->SetActive(!locked);
    // These objects follow the timer: hidden while locked, shown again once the event opens.
    for (const auto& object : hideBeforeUnlock) object->SetActive(!locked);
    // With 3 battles of 5 the label reads "3/5" above "Matches". Unlocking leaves its text as it
    // was.
    if (locked && lockedProgressLabel) lockedProgressLabel->SetText(Format(" <color=#E0FE55>{0}</color>/{1}\nMatches", battles, needed));
}

void LiveEventHomeController::Describe(Fields& fields) { fields("popupParent", popupParent)("introTemplate", introTemplate); }

void LiveEventHomeController::Inject(Container& services) {
    services(_menuActionQueue);
    Ref<Menu> menu;
    services.Optional(menu);
    if (menu) menu->OnReturned.Subscribe(this, [this] { RefreshForHomeScreen(); });
}

void LiveEventHomeController::OnCreate() {
    _menuActionQueue->Register(this);
    RemoteConfigController::OnRemoteConfigApplied().Subscribe(this, [this] { RefreshForHomeScreen(); });
    if (HomeScreenOfferButton* button = HomeButton()) button->OnButtonClicked.Subscribe(this, [this] { OnHomeButtonClicked(); });
}

void LiveEventHomeController::Run(MenuContext, MenuActionDone onDone) {
    _onFlowFinished = std::move(onDone);
    RunAutoShow();
}

void LiveEventHomeController::FinishFlow() {
    // The callback is taken out before it runs, so a second call does nothing, and a new flow
    // started from inside it keeps its own callback.
    if (auto done = std::exchange(_onFlowFinished, nullptr)) done(MenuActionOutcome::Continue);
}

void LiveEventHomeController::OpenIntro(std::function<void()> onPlay) {
    InfoPopup& intro = introTemplate.Instantiate(popupParent.Get());
    _intro = &intro;
    intro.OnPlay.Subscribe(this, [this, onPlay = std::move(onPlay)] {
        // Cleared before `onPlay`, so the intro already counts as closed there, and one that
        // `onPlay` opens is not forgotten.
        _intro = nullptr;
        onPlay();
    });
}

void LiveEventHomeController::CloseIntro() {
    if (_intro) _intro->Object().Destroy();
    _intro = nullptr;
}

}  // namespace Kestrane
