/*
 * Lets the player buy a booster and choose special ammunition, then reports the booster and
 * removes itself. Show fills the sections that are enabled; Close starts the hide animation, and
 * PlayHideAnimationEnd announces the result. `_processingInput` is shared by all of this: it is
 * set while a child popup is open and again on closing. `_order` keeps the ammunition order
 * between refreshes.
 */
#include "Scripts/progression/loadout/LoadoutPopup.h"

#include <algorithm>
#include <ranges>

#include "Engine/animation/Animator.h"
#include "Engine/scene/Tween.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/progression/boosters/BoosterController.h"

namespace Kestrane {
namespace {

constexpr float LingerSeconds = 1;

}  // namespace

void LoadoutPopup::Describe(Fields& fields) {
    fields("_animator", _animator)("_offers", _offers)("_ammoSection", _ammoSection)("_ammoButtons", _ammoButtons);
    fields("_moreAmmoButton", _moreAmmoButton)("_ammoWarningText", _ammoWarningText);
    fields("_inventoryPopup", _inventoryPopup)("_detailsPopup", _detailsPopup);
}

void LoadoutPopup::DescribeActions(Actions& actions) {
    actions("OnContinueClick", this, &LoadoutPopup::OnContinueClick);
    actions("PlayHideAnimationEnd", this, &LoadoutPopup::PlayHideAnimationEnd);
}

void LoadoutPopup::Inject(Container& services) { services(_boosterController)(_specialAmmoController); }

void LoadoutPopup::Show() {
    _offers->Object().SetActive(_boosterController->IsEnabled());
    // Passes a check, not a value, so the answer follows the flag as it changes.
    _offers->Show([this] { return !_processingInput; });
    _offers->OnPaid.Subscribe(this, [this](const std::string&, const BoosterInfo& info) {
        _selectedBooster = info;
        // Without the ammunition section a paid booster leaves nothing to choose; otherwise the
        // popup stays until the player continues.
        if (!_specialAmmoController->IsEnabled()) Close();
    });
    _ammoSection->SetActive(_specialAmmoController->IsEnabled());
    if (_specialAmmoController->IsEnabled()) ShowAmmoSection();
    QVKAnalyticsHelper::Instance()->PopupShown("booster", "Booster");
}

void LoadoutPopup::ShowAmmoSection() {
    const bool unlocked = _specialAmmoController->IsMinUnlockLevelReached();
    _moreAmmoButton->SetData(nullptr, -1, unlocked ? AmmoButtonState::Unlocked : AmmoButtonState::Locked);
    _moreAmmoButton->OnChosen.Subscribe(this, [this] { OnMoreAmmoClick(); });
    for (const Ref<SpecialAmmoButton>& button : _ammoButtons) {
        button->OnChosen.Subscribe(this, [this, button] { OnAmmoClick(button->Type()); });
    }
    _order = _specialAmmoController->GetInventorySortedByPriority();
    RefreshAmmoButtons();
}

void LoadoutPopup::RefreshAmmoButtons() {
    // Only the statuses are renewed. The order stays, so buttons don't change places when one is
    // chosen.
    for (AmmoStock& stock : _order) stock.status = _specialAmmoController->GetAmmoStatus(stock.type);
    SpecialAmmoButton::Fill(_ammoButtons, _order, *_specialAmmoController);
    // Counts new kinds that have no button here: with 3 buttons and 7 kinds, the last 4. With
    // fewer kinds than buttons the range is empty and the count is 0.
    const auto unseen = _order | std::views::drop(_ammoButtons.size());
    _moreAmmoButton->SetNotifications(int(std::ranges::count(unseen, SpecialAmmoStatus::New, &AmmoStock::status)));

    const SpecialAmmoTypeConfig* equipped = _specialAmmoController->GetConfig(_specialAmmoController->GetEquippedAmmo());
    const bool empty = equipped && _specialAmmoController->IsOutOfAmmo(equipped->type);
    _ammoWarningText->Object().SetActive(empty);
    if (empty) _ammoWarningText->SetText("Out of " + equipped->FullDisplayName());
}

void LoadoutPopup::OnAmmoClick(SpecialAmmoType type) {
    if (IsBusy()) return;
    _specialAmmoController->EquipAmmo(type);
    // Dismissed before the refresh, which reads the status again.
    _specialAmmoController->DismissNotification(type);
    RefreshAmmoButtons();
}

void LoadoutPopup::OnMoreAmmoClick() {
    if (IsBusy()) return;
    AmmoInventoryPopup& inventory = _inventoryPopup.Instantiate(Object().Parent());
    WaitFor(inventory.OnClosed);
    inventory.Show();
}

// Running out of the equipped ammunition opens its details instead of closing. Closing those only
// returns here, so the player has to continue once more.
void LoadoutPopup::OnContinueClick() {
    if (IsBusy()) return;
    const SpecialAmmoType equipped = _specialAmmoController->GetEquippedAmmo();
    if (!_specialAmmoController->IsEnabled() || !_specialAmmoController->IsOutOfAmmo(equipped)) return Close();

    AmmoDetailsPopup& details = _detailsPopup.Instantiate(&Object());
    WaitFor(details.OnClosed);
    details.Show(equipped, false);
}

// Must be called before the child is shown, so that its closing can't be missed. The order is
// fetched anew afterwards, as stock may have changed meanwhile.
void LoadoutPopup::WaitFor(Event<>& closed) {
    _processingInput = true;
    closed.Subscribe(this, [this] {
        _processingInput = false;
        _order = _specialAmmoController->GetInventorySortedByPriority();
        RefreshAmmoButtons();
    });
}

// The flag stays set so that the offers' check answers no during the hide animation. The booster
// isn't announced until PlayHideAnimationEnd is triggered through its action.
void LoadoutPopup::Close() {
    _processingInput = true;
    _animator->Play("Hide");
}

void LoadoutPopup::PlayHideAnimationEnd() {
    OnLoadoutSelected(_selectedBooster);
    // Unscaled time lets the removal go ahead even if the game is paused or slowed.
    Tween::Delay(this, LingerSeconds, [this] { Object().Destroy(); }).SetUnscaled();
}

}  // namespace Kestrane
