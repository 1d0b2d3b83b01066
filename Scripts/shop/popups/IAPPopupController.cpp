/*
 * Runs the home screen's offer pop-ups, their buttons in the left and right columns, and the
 * totem's button and window. Two actions registered with the menu queue show the pop-ups one after
 * another and the totem window, and report through onDone whether the queue goes on or is cleared.
 * Shop, purchase, configuration and totem events lead to SyncHomeOfferShellFromEligibility or
 * UpdateTotemButton, which bring the screen in line with current data. _openPopupIds and
 * _activeButtons keep a pop-up or a button from appearing twice.
 */
#include "Scripts/shop/popups/IAPPopupController.h"

#include "Engine/core/Strings.h"
#include "Engine/scene/Tween.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/remote/RemoteConfigController.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/foundation/windows/TabsManager.h"
#include "Scripts/shop/offers/OfferAPI.h"
#include "Scripts/shop/popups/HomeScreenOfferButton.h"
#include "Scripts/shop/views/OfferTemplateVisualLookup.h"
#include "Scripts/shop/views/StoreOfferItem.h"

namespace Kestrane {
namespace {

// Any other column number puts a button on the left.
constexpr int RightColumn = 2;

// Returns a copy of the first match, so the result stays valid after the searched list is gone.
std::optional<OfferHomeButton> FindButton(const std::vector<OfferHomeButton>& buttons, auto matches) {
    for (const OfferHomeButton& button : buttons) {
        if (matches(button)) return button;
    }
    return std::nullopt;
}

std::optional<OfferHomeButton> FindButtonById(const std::vector<OfferHomeButton>& buttons, const std::string& buttonId) {
    return FindButton(buttons, [&](const OfferHomeButton& button) { return EqualsIgnoreCase(button.homescreen_button_id, buttonId); });
}

}  // namespace

void IAPPopupController::Describe(Fields& fields) {
    fields("popupParent", _popupParent)("buttonParentLeft", _buttonParentLeft)("buttonParentRight", _buttonParentRight);
    fields("offerPopupTemplateVisualLookup", _offerPopupTemplateVisualLookup)("totemOfferPopupTemplate", _totemOfferPopupTemplate);
    fields("totemOfferButton", _totemOfferButton);
}

void IAPPopupController::Inject(Container& services) { services(_iap)(_totem)(_tabs)(_menuActionQueue); }

void IAPPopupController::OnCreate() {
    _iap->OnIAPInitialized.Subscribe(this, [this] { OnShopReady(); });
    _iap->OnPurchaseSucceed.Subscribe(this, [this] { OnRealMoneyGrant(); });
    LocalStorage::OnInstallLaunchStateChanged().Subscribe(this, [this] { UpdateTotemButton(); });
    _totem->OnProgressChanged.Subscribe(this, [this] { UpdateTotemButton(); });
    RemoteConfigController::OnRemoteConfigApplied().Subscribe(this, [this] {
        // Before the shop is ready there is nothing to bring up to date; OnShopReady does the
        // first sync with whatever configuration applies by then.
        if (!_isIAPInitialized) return;
        SyncHomeOfferShellFromEligibility();
        UpdateTotemButton();
    });
    // A tap has no queue waiting for an answer, hence no close callback.
    if (_totemOfferButton) _totemOfferButton->OnButtonClicked.Subscribe(this, [this] { ShowTotemPopup(nullptr); });

    const auto shopReady = [this] { return _iap->IsIAPInitialized(); };
    _offerAction = std::make_unique<DelegateMenuAction>(
        MenuActionId::OfferSystem,
        [this](MenuContext) {
            if (!_isIAPInitialized) return false;
            // Asking whether the action can run also refreshes the buttons, so they are current
            // even when no pop-up follows.
            SyncHomeOfferShellFromEligibility();
            UpdateTotemButton();
            return !ShowablePopups().empty();
        },
        [this](MenuContext, MenuActionDone onDone) {
            // The list is fetched again instead of being kept from the check. From here on the
            // whole chain shares this one list, so offers that change meanwhile do not shift its
            // indices.
            RunChain(std::make_shared<std::vector<OfferPopup>>(ShowablePopups()), 0, std::move(onDone));
        },
        shopReady);
    _totemAction = std::make_unique<DelegateMenuAction>(
        MenuActionId::TotemPack, [this](MenuContext) { return _isIAPInitialized && _totem->ShouldShowOnHome(); },
        [this](MenuContext, MenuActionDone onDone) {
            ShowTotemPopup([this, onDone = std::move(onDone)] {
                // Buying the whole totem clears the rest of the queue, while any other close lets
                // the next action run.
                onDone(_totem->IsFullyCompleted() ? MenuActionOutcome::ClearQueue : MenuActionOutcome::Continue);
            });
        },
        shopReady);
    // The queue gets plain pointers and this controller keeps ownership, so OnDestroy has to
    // unregister both actions before they are freed.
    _menuActionQueue->Register(_offerAction.get());
    _menuActionQueue->Register(_totemAction.get());
}

void IAPPopupController::OnDestroy() {
    if (!_menuActionQueue) return;
    _menuActionQueue->Unregister(_offerAction.get());
    _menuActionQueue->Unregister(_totemAction.get());
}

void IAPPopupController::OnFirstFrame() {
    // The shop may have become ready before OnCreate subscribed, and then its event is already
    // past. The flag keeps the setup from running a second time when the event did arrive.
    if (_iap->IsIAPInitialized() && !_isIAPInitialized) OnShopReady();
    UpdateTotemButton();
}

void IAPPopupController::OnShopReady() {
    _isIAPInitialized = true;
    SyncHomeOfferShellFromEligibility();
    UpdateTotemButton();
}

// Any purchase can change which offers are eligible, so the buttons are synced first. The rest
// applies only once the totem is fully bought, and then its button and window are hidden without
// waiting for the next poll.
void IAPPopupController::OnRealMoneyGrant() {
    SyncHomeOfferShellFromEligibility();
    if (!_totem->IsFullyCompleted()) return;
    if (_totemOfferButton) _totemOfferButton->Object().SetActive(false);
    if (_totemOfferPopup && _totemOfferPopup->IsActive()) _totemOfferPopup->SetActive(false);
}

// The totem can run out with the passing of time, so its state is polled every TotemPollSeconds
// while its button or window is visible. Hiding both resets the timer, and the next appearance
// starts with a full interval.
void IAPPopupController::Update() {
    const bool visible =
        (_totemOfferButton && _totemOfferButton->Object().IsActiveSelf()) || (_totemOfferPopup && _totemOfferPopup->IsActive());
    if (!visible) {
        _totemUiPollTimer = 0;
        return;
    }
    _totemUiPollTimer += Time::Delta();
    if (_totemUiPollTimer < TotemPollSeconds) return;
    _totemUiPollTimer = 0;
    UpdateTotemButton();
}

// Offer pop-ups

std::vector<OfferPopup> IAPPopupController::ShowablePopups() const {
    std::vector<OfferPopup> showable;
    for (OfferPopup& popup : OfferAPI::GetPopupOffersForCurrentLocation()) {
        // A pop-up without a view template is left out here, so the queue does not start an action
        // that would have nothing to show.
        if (_offerPopupTemplateVisualLookup->GetPopupTemplate(popup.assetId)) showable.push_back(std::move(popup));
    }
    return showable;
}

// Shows the pop-up at index and goes on to the next when it closes. With A and B, closing A runs
// index 1, closing B runs index 2, which equals the size, and the queue gets Continue. A purchase
// in A whose rewards are done gives ClearQueue, and B is not shown.
void IAPPopupController::RunChain(Chain popups, size_t index, MenuActionDone onDone) {
    if (index >= popups->size()) return onDone(MenuActionOutcome::Continue);
    // Exactly one of the two ends the action; the other finds it spent.
    auto done = std::make_shared<MenuActionDone>(std::move(onDone));
    ShowOfferPopup((*popups)[index],
                   [self = Ref(this), popups, index, done] {
                       if (!*done) return;
                       // The queue still needs its answer when this controller was destroyed while
                       // the pop-up was open.
                       if (!self) return std::exchange(*done, nullptr)(MenuActionOutcome::Continue);
                       // The callback is taken out of done before the next step, so a late reward
                       // report from this view finds it empty and cannot clear the queue under the
                       // next pop-up.
                       self->RunChain(popups, index + 1, std::exchange(*done, nullptr));
                   },
                   [done] {
                       if (*done) std::exchange(*done, nullptr)(MenuActionOutcome::ClearQueue);
                   });
}

// When nothing can be shown, onClose is called at once, so a chain moves past the entry instead of
// waiting for a view that does not exist. onPurchaseRewardsGranted is not called in that case.
void IAPPopupController::ShowOfferPopup(const std::optional<OfferPopup>& popup, std::function<void()> onClose,
                                        std::function<void()> onPurchaseRewardsGranted) {
    const auto closed = [&onClose] {
        if (onClose) onClose();
    };
    if (!popup || popup->offers.empty() || _openPopupIds.contains(popup->popup_id)) return closed();
    const Prefab<StoreOfferItem> view = _offerPopupTemplateVisualLookup->GetPopupTemplate(popup->assetId);
    if (!view) {
        Log::Error("ZROfferSystem: no popup view template is mapped for the asset id '" + popup->assetId + "'.");
        return closed();
    }

    const std::string popupId = popup->popup_id;
    const std::vector<OfferHomeButton> buttons = OfferAPI::GetHomeScreenOffers();
    // The match is on the id of the pop-up that the button opens, not on the button's own id.
    const std::optional<OfferHomeButton> homeButton =
        FindButton(buttons, [&](const OfferHomeButton& button) { return EqualsIgnoreCase(button.id, popupId); });
    if (homeButton) SpawnButton(*homeButton);
    // Empty when no button belongs to this pop-up, which FollowOfferPopup takes to mean that there
    // is none to remove after a purchase.
    const std::string homeButtonId = homeButton ? homeButton->homescreen_button_id : std::string();

    StoreOfferItem& item = view.Instantiate(&*_popupParent);
    item.Setup(popup->offers.front(), &popup->buttons);
    // The id is marked as open and the handlers are attached before the view is activated, so an
    // event raised during activation already finds them in place.
    _openPopupIds.insert(popupId);
    FollowOfferPopup(item, popupId, homeButtonId, std::move(onClose), std::move(onPurchaseRewardsGranted));
    item.Object().SetActive(true);
    if (auto* window = item.Object().GetComponent<TweenWindow>()) window->SetActive(true);
    QVKAnalyticsHelper::Instance()->PopupShown(popup->offers.front().offerID, "Offer");
    // Reached only when a view was really placed; the early returns above record no display.
    OfferAPI::RecordPopupShown(*popup);
}

// Ties the view's three events to the open list, the home button and the two callbacks. The
// handlers hold the view by Ref and test it, because one of them may already have destroyed it
// when another runs.
void IAPPopupController::FollowOfferPopup(StoreOfferItem& item, const std::string& popupId, const std::string& homeButtonId,
                                          std::function<void()> onClose, std::function<void()> onPurchaseRewardsGranted) {
    // A view that sold its offer leaves the screen at once, but stays until its rewards have been shown, so that it can report them;
    // a grant kept for later, or one with nothing to show, ends the chain at once.
    auto rewardsShown = std::make_shared<bool>(false);
    const auto purchaseDone = [onPurchaseRewardsGranted] {
        if (onPurchaseRewardsGranted) onPurchaseRewardsGranted();
    };
    // Purchase and reward events can come in either order. Purchase first: the view is hidden and
    // the reward handler destroys it later. Rewards first: rewardsShown is already true, so the
    // view is destroyed here and purchaseDone is not called a second time. With deferred rewards
    // the view is destroyed and purchaseDone is called right away.
    item.OnPurchaseSucceed.Subscribe(this, [this, popupId, homeButtonId, rewardsShown, purchaseDone, view = Ref(&item)] {
        _openPopupIds.erase(popupId);
        if (!homeButtonId.empty()) DestroyButton(homeButtonId);
        if (!view) return;
        PurchaseRewardContext probe{.Owner = &view->Object()};
        if (*rewardsShown || _iap->GetEffectiveRewardMode(&probe) == PurchaseRewardMode::Defer) {
            view->Object().Destroy();
            if (!*rewardsShown) purchaseDone();
            return;
        }
        view->Object().SetActive(false);
    });
    item.OnRewardsGranted.Subscribe(this, [rewardsShown, purchaseDone, view = Ref(&item)] {
        *rewardsShown = true;
        purchaseDone();
        // A view that is still active has not had its purchase event yet, and that handler will
        // destroy it.
        if (view && !view->Object().IsActiveSelf()) view->Object().Destroy();
    });
    item.OnClosed.Subscribe(this, [this, popupId, onClose = std::move(onClose), view = Ref(&item)] {
        // Without this the pop-up could not be opened again, since ShowOfferPopup turns away ids
        // that are still listed.
        _openPopupIds.erase(popupId);
        if (view) view->Object().Destroy();
        if (onClose) onClose();
    });
}

// Home-screen offer buttons

bool IAPPopupController::IsEligible(const OfferHomeButton& entry) const {
    return !entry.homescreen_button_id.empty() && !entry.id.empty() && _offerPopupTemplateVisualLookup->GetButtonTemplate(entry.assetId) &&
           OfferAPI::IsPopupAvailable(entry.id);
}

void IAPPopupController::SyncHomeOfferShellFromEligibility() {
    const std::vector<OfferHomeButton> entries = OfferAPI::GetHomeScreenOffers();
    // Collected first and destroyed afterwards, because DestroyButton erases from the map that
    // this loop walks through.
    std::vector<std::string> stale;
    for (const auto& [buttonId, button] : _activeButtons) {
        const std::optional<OfferHomeButton> entry = FindButtonById(entries, buttonId);
        if (!entry || !IsEligible(*entry)) stale.push_back(buttonId);
    }
    for (const std::string& buttonId : stale) DestroyButton(buttonId);
    for (const OfferHomeButton& entry : entries) {
        // Runs for buttons that are already up as well; SpawnButton leaves those untouched.
        if (IsEligible(entry)) SpawnButton(entry);
    }
    // Builds the window hidden and ahead of time, so that a later tap only has to show it.
    if (_totem->ShouldShowOnHome()) EnsureTotemPopup();
}

void IAPPopupController::SpawnButton(const OfferHomeButton& entry) {
    const std::string& buttonId = entry.homescreen_button_id;
    if (buttonId.empty()) return;
    // An entry whose button object no longer exists does not count as live, and its place is taken
    // by the new button below.
    if (const Ref<HomeScreenOfferButton>* live = _activeButtons.Find(buttonId); live && *live) return;
    const Prefab<> view = _offerPopupTemplateVisualLookup->GetButtonTemplate(entry.assetId);
    if (!view) return;

    SceneObject& column = entry.column == RightColumn ? *_buttonParentRight : *_buttonParentLeft;
    SceneObject& object = view.Instantiate(&column);
    auto* button = object.GetComponent<HomeScreenOfferButton>();
    if (!button) {
        Log::Error("ZROfferSystem: the home button template for '" + entry.assetId + "' has no HomeScreenOfferButton.");
        object.Destroy();
        return;
    }
    // The handler stores its own copy of the id, since buttonId refers into entry, which may not
    // outlive this call.
    button->OnButtonClicked.Subscribe(this, [this, buttonId] { OnOfferButtonClicked(buttonId); });
    // Lower priorities first; a new button goes after those of its own priority.
    int index = 0;
    for (const auto& [otherId, other] : _activeButtons) {
        // Counts the live buttons of this column that belong in front. If their priorities are 1,
        // 2, 2 and 5, a new button of priority 2 gets index 3, just before the 5.
        if (other && other->Object().Parent() == &column && _activeButtonPriorities.GetOr(otherId, 0) <= entry.priority) ++index;
    }
    // Registered only after the count, so the new button does not count itself.
    _activeButtons[buttonId] = button;
    _activeButtonPriorities[buttonId] = entry.priority;
    object.SetSiblingIndex(index);
}

// An unknown id is ignored, so callers need not check first. Pass a copy of the id and not the
// map's own key, because it is read again after the first erase.
void IAPPopupController::DestroyButton(const std::string& buttonId) {
    const Ref<HomeScreenOfferButton>* live = _activeButtons.Find(buttonId);
    if (!live) return;
    if (*live) (*live)->Object().Destroy();
    _activeButtons.Erase(buttonId);
    _activeButtonPriorities.Erase(buttonId);
}

// Looks the entry up afresh by id, since the offers may have changed after the button was placed.
// The action type is compared without regard to case: "shop" opens the shop tab, "purchase" buys
// the first offer directly, and anything else opens the pop-up.
void IAPPopupController::OnOfferButtonClicked(const std::string& buttonId) {
    const std::optional<OfferHomeButton> entry = FindButtonById(OfferAPI::GetHomeScreenOffers(), buttonId);
    if (!entry || entry->offers.empty()) {
        Log::Warning("ZROfferSystem: no current home-button offer data for button id '" + buttonId + "'.");
        return;
    }
    const std::string action = ToLower(entry->action_type);
    if (action == "shop") return _tabs->ActivateTab(TabsManager::SHOP_TAB_INDEX);
    // If no pop-up is found for the id, ShowOfferPopup returns without showing anything.
    if (action != "purchase") return ShowOfferPopup(OfferAPI::GetPopupById(entry->id), nullptr, nullptr);

    const Ref<HomeScreenOfferButton>* live = _activeButtons.Find(buttonId);
    PurchaseRewardContext context{.Placement = "home_button_purchase",
                                  .WorldPosition = Object().Position(),
                                  .Location = "home_screen",
                                  .Owner = live && *live ? &(*live)->Object() : nullptr};
    const Offer offer = entry->offers.front();
    _iap->Purchase(
        &offer, "home_button_purchase", "home_button_purchase",
        [self = Ref(this), buttonId](bool bought) {
            // The result may arrive after this controller is gone, so self is tested first. A
            // purchase that did not go through leaves the button in place for another try.
            if (self && bought) self->DestroyButton(buttonId);
        },
        offer.offerID, std::move(context));
}

// The totem

void IAPPopupController::UpdateTotemButton() {
    const bool show = _totem->ShouldShowOnHome();
    if (_totemOfferButton) _totemOfferButton->Object().SetActive(show);
    // Past this line the window is still open although the totem should no longer be on the home
    // screen.
    if (show || !_totemOfferPopup || !_totemOfferPopup->IsActive()) return;
    // Once all is bought, the buy itself reports the close after its rewards; a window that ran out reports it here.
    _totemOfferPopup->SetActive(false);
    if (!_totem->IsFullyCompleted()) _totemOfferPopup->NotifyClosed();
}

// Creates the window at most once. It does nothing when no template is set, so callers must still
// test _totemOfferPopup afterwards.
void IAPPopupController::EnsureTotemPopup() {
    if (_totemOfferPopup || !_totemOfferPopupTemplate) return;
    TotemOfferPopup& popup = _totemOfferPopupTemplate.Instantiate(&*_popupParent);
    // Hidden before it is filled, so that the window does not appear until ShowTotemPopup
    // activates it.
    popup.SetActive(false, true);
    const TotemOfferContent content = _totem->GetContent();
    popup.Init(content.Steps, content.AllTogetherOffer);
    _totemOfferPopup = &popup;
}

// Both early exits call onClosed, because the totem's queue action waits for it and would
// otherwise not finish.
void IAPPopupController::ShowTotemPopup(std::function<void()> onClosed) {
    if (!_totem->ShouldShowOnHome()) {
        if (onClosed) onClosed();
        return;
    }
    EnsureTotemPopup();
    if (!_totemOfferPopup) {
        if (onClosed) onClosed();
        return;
    }
    // Subscribed before the window is shown, so a close that follows at once is still reported.
    if (onClosed) _totemOfferPopup->OnClosed.Subscribe(this, std::move(onClosed));
    QVKAnalyticsHelper::Instance()->PopupShown(_totem->AllTogetherOfferId(), "Offer");
    _totemOfferPopup->SetActive(true);
}

}  // namespace Kestrane
