/*
 * Fills the tiles from the controller, opens a details popup when one is chosen, and refills them
 * when that popup closes. The last equip event is remembered on the way. Closing then reports a
 * single result to analytics and raises OnClosed.
 */
#include "Scripts/progression/ammo/AmmoInventoryPopup.h"

#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/progression/ports/ILoadoutTutorials.h"

namespace Kestrane {

void AmmoInventoryPopup::Inject(Container& services) { services(_specialAmmoController).Optional(_tutorials); }

void AmmoInventoryPopup::Show() {
    _tutorialOpen = _tutorials && _tutorials->IsAmmoEquipTutorialRunning();
    for (const Ref<SpecialAmmoButton>& button : _specialAmmoButtons) {
        button->OnChosen.Subscribe(this, [this, button] { OnAmmoClick(*button); });
    }
    RefreshButtons();
    QVKAnalyticsHelper::Instance()->PopupShown("special_ammo_inventory", "SpecialAmmo");
}

void AmmoInventoryPopup::RefreshButtons() {
    SpecialAmmoButton::Fill(_specialAmmoButtons, _specialAmmoController->GetInventorySortedByUnlock(), *_specialAmmoController);
    // An equipped type shows no badge anyway. Dismissing it here keeps one from appearing after
    // another type is equipped.
    _specialAmmoController->DismissNotification(_specialAmmoController->GetEquippedAmmo());
}

void AmmoInventoryPopup::OnAmmoClick(SpecialAmmoButton& button) {
    if (_details) return;
    _specialAmmoController->DismissNotification(button.Type());
    // The tiles are not refilled until the details close, so this badge is taken off by hand.
    button.SetNotifications(0);

    _details = &_detailsPopup.Instantiate(&Object());
    _details->OnEquipped.Subscribe(this, [this](SpecialAmmoType type) { _lastEquipped = type; });
    _details->OnClosed.Subscribe(this, [this] { RefreshButtons(); });
    _details->Show(button.Type(), true);
}

void AmmoInventoryPopup::OnCloseClick() {
    // A second click while destruction is pending would report the result and raise OnClosed
    // again.
    if (Object().IsDestroyPending()) return;
    Object().Destroy();
    const std::string ammoName = _lastEquipped ? EnumName(*_lastEquipped) : "";
    // Unequipping sets _lastEquipped as well, so it also counts as "used", with the name of
    // `Default`.
    QVKAnalyticsHelper::Instance()->AmmoPopupResult(_lastEquipped ? "used" : "close", ammoName, _tutorialOpen);
    OnClosed();
}

}  // namespace Kestrane
