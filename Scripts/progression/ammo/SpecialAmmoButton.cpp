/*
 * Turns the controller's stocks into tiles. Fill pairs each button with a stock by index and
 * passes the config, count and state to SetData, which stores them and switches the overlays,
 * amount and selection to match. The stored state also decides whether a tap reaches OnChosen.
 * Badges are set apart from the rest, so a popup can clear one without refilling the tile.
 */
#include "Scripts/progression/ammo/SpecialAmmoButton.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"

namespace Kestrane {
namespace {

// `New` becomes Unlocked here, because Fill shows the difference with a badge instead.
AmmoButtonState StateOf(SpecialAmmoStatus status) {
    if (status == SpecialAmmoStatus::Locked) return AmmoButtonState::Locked;
    return status == SpecialAmmoStatus::Equipped ? AmmoButtonState::Selected : AmmoButtonState::Unlocked;
}

}  // namespace

void SpecialAmmoButton::Describe(Fields& fields) {
    fields("_rays", _rays)("_ammoIcon", _ammoIcon)("_amountBackground", _amountBackground)("_amountText", _amountText);
    fields("_selectionRectangle", _selectionRectangle)("_selectionCheckmark", _selectionCheckmark);
    fields("_selectionExclamation", _selectionExclamation)("_selectedColor", _selectedColor)("_unavailableColor", _unavailableColor);
    fields("_lockedOverlay", _lockedOverlay)("_unknownOverlay", _unknownOverlay)("_comingSoon", _comingSoon);
    fields("_notificationBackground", _notificationBackground)("_notificationText", _notificationText);
}

void SpecialAmmoButton::Fill(const std::vector<Ref<SpecialAmmoButton>>& buttons, const std::vector<AmmoStock>& stocks,
                             const SpecialAmmoController& controller) {
    for (size_t index = 0; index < buttons.size(); ++index) {
        // With 6 buttons and 4 stocks, the buttons at index 4 and 5 get null and turn unknown.
        // With more stocks than buttons, the surplus is not shown.
        const AmmoStock* stock = index < stocks.size() ? &stocks[index] : nullptr;
        if (stock) {
            buttons[index]->SetData(controller.GetConfig(stock->type), stock->count, StateOf(stock->status));
        } else {
            buttons[index]->SetData(nullptr, 0, AmmoButtonState::Unknown);
        }
        buttons[index]->SetNotifications(stock && stock->status == SpecialAmmoStatus::New ? 1 : 0);
    }
}

void SpecialAmmoButton::SetData(const SpecialAmmoTypeConfig* ammoConfig, int amount, AmmoButtonState state) {
    // The tile holds its own copy, so later changes to the config show only after another SetData.
    // Null clears it, and Type() then gives `Default`.
    _ammoConfig = ammoConfig ? std::optional(*ammoConfig) : std::nullopt;
    _state = state;
    _rays->SetActive(state != AmmoButtonState::Locked);
    _lockedOverlay->SetActive(state == AmmoButtonState::Locked);
    _unknownOverlay->SetActive(state == AmmoButtonState::Unknown);
    _comingSoon->SetActive(ammoConfig && ammoConfig->isComingSoon);
    _ammoIcon->Object().SetActive(ammoConfig && ammoConfig->icon);
    if (ammoConfig) _ammoIcon->SetSprite(ammoConfig->icon);
    ShowAmount(amount);
    // Tests for not zero rather than above zero, so that the unlimited -1 counts as having clips.
    ShowSelection(amount != 0);
}

void SpecialAmmoButton::ShowAmount(int amount) {
    const bool locked = _state == AmmoButtonState::Locked;
    // A locked type that is coming soon gets no amount, since a number of battles would promise an
    // unlock that never comes.
    const bool shown = _ammoConfig && !(locked && _ammoConfig->isComingSoon);
    _amountBackground->SetActive(shown);
    if (!shown) return;
    // _ammoConfig has a value here, because `shown` is false without one.
    _amountText->SetText(locked ? SpecialAmmoController::FormatLockedBattles(_ammoConfig->unlockBattle)
                                : SpecialAmmoController::FormatCount(amount));
}

void SpecialAmmoButton::ShowSelection(bool hasClips) {
    _selectionRectangle->Object().SetActive(_state == AmmoButtonState::Selected);
    // An equipped type with no clips left stays selected, but in the unavailable color and with
    // the exclamation mark in place of the checkmark.
    _selectionRectangle->SetColor(hasClips ? _selectedColor : _unavailableColor);
    _selectionCheckmark->SetActive(hasClips);
    _selectionExclamation->SetActive(!hasClips);
}

void SpecialAmmoButton::SetNotifications(int count) {
    _notificationBackground->SetActive(count != 0);
    _notificationText->SetText(count == 1 ? "!" : ToString(count));
}

void SpecialAmmoButton::OnAmmoClick() {
    if (_state == AmmoButtonState::Unlocked || _state == AmmoButtonState::Selected) OnChosen();
}

}  // namespace Kestrane
