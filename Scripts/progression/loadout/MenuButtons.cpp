/*
 * Draws the home page's ammunition and booster buttons from the state of their controllers.
 * `Refresh` takes a button away while its feature is off; otherwise it calls `ShowButton`, which
 * leaves the control disabled, and then draws the locked or the active look, of which only the
 * active one enables the control. The ammunition button redraws when the inventory changes; the
 * booster button redraws on state changes and also polls, because its countdown moves with time. A
 * press ends in `Open`, which instantiates the feature's pop-up.
 */
#include "Scripts/progression/loadout/MenuButtons.h"

#include "Engine/animation/Animator.h"
#include "Engine/scene/Tween.h"
#include "Engine/ui/Button.h"
#include "Scripts/foundation/helpers/CountdownTextFormat.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/progression/ammo/AmmoInventoryPopup.h"
#include "Scripts/progression/boosters/BoosterChestPopup.h"

namespace Kestrane {
namespace {

constexpr float TickInterval = 0.5f;              // Real seconds.
constexpr float ActivationAnimationDelay = 0.4f;  // Real seconds, in which the chest closes.
constexpr Color Untinted{1, 1, 1, 1};

}  // namespace

void MenuButtonBase::Describe(Fields& fields) {
    fields("button", button)("buttonControl", buttonControl)("buttonImage", buttonImage)("lockedButtonText", lockedButtonText);
    fields("activeParent", activeParent)("lockedParent", lockedParent);
    fields("lockedButtonSprite", lockedButtonSprite)("activeButtonSprite", activeButtonSprite);
}

void MenuButtonBase::ShowButton() {
    Object().SetActive(true);
    button->SetActive(true);
    // `ShowActive` turns this on again and `ShowLocked` does not, so a refreshed button that is
    // locked takes no presses.
    buttonControl->SetEnabled(false);
}

void MenuButtonBase::SetVisible(bool visible, float delay, bool immediately) {
    if (IsFeatureEnabled()) button->SetActive(visible, delay, immediately);
}

void MenuButtonBase::Hide() {
    if (IsFeatureEnabled()) button->SetActive(false, 0, true);
}

void MenuButtonBase::ShowLocked(std::string lockedText) {
    activeParent->SetActive(false);
    lockedParent->SetActive(true);
    lockedButtonText->SetText(std::move(lockedText));
    buttonImage->SetSprite(lockedButtonSprite);
}

void MenuButtonBase::ShowActive() {
    activeParent->SetActive(true);
    lockedParent->SetActive(false);
    buttonImage->SetSprite(activeButtonSprite);
    buttonControl->SetEnabled(true);
}

void AmmoInventoryButton::Describe(Fields& fields) {
    MenuButtonBase::Describe(fields);
    fields("ammoCountText", ammoCountText)("ammoIcon", ammoIcon)("emptyAlert", emptyAlert);
    fields("zeroButtonSprite", zeroButtonSprite)("alertColor", alertColor)("popup", popup);
}

void AmmoInventoryButton::Inject(Container& services) { services(_specialAmmoController); }

void AmmoInventoryButton::OnCreate() {
    _specialAmmoController->OnInventoryChanged.Subscribe(this, [this] { Refresh(); });
}

bool AmmoInventoryButton::IsFeatureEnabled() const { return _specialAmmoController->IsEnabled(); }

void AmmoInventoryButton::Refresh() {
    if (!IsFeatureEnabled()) return HideButton();
    ShowButton();
    // The optional text doubles as the lock test: a value means the feature is still locked, and
    // it is also what the button then says.
    if (const auto lockedText = _specialAmmoController->TryFormatMinUnlockLevel()) return ShowLocked(*lockedText);
    ShowActive();
    const SpecialAmmoType type = _specialAmmoController->GetEquippedAmmo();
    const bool empty = _specialAmmoController->IsOutOfAmmo(type);
    ammoCountText->SetText(_specialAmmoController->GetFormattedCount(type));
    ammoIcon->SetSprite(_specialAmmoController->GetAmmoIcon(type));
    ammoIcon->SetColor(empty ? alertColor : Untinted);
    emptyAlert->SetActive(empty);
    // Has to come after `ShowActive`, which sets the normal sprite. The control stays enabled, so
    // the inventory can still be opened with no ammunition left.
    if (empty) buttonImage->SetSprite(zeroButtonSprite);
}

void AmmoInventoryButton::Open() { popup.Instantiate().Show(); }

void BoosterMenuButton::Describe(Fields& fields) {
    MenuButtonBase::Describe(fields);
    fields("animator", animator)("chestIcon", chestIcon)("boosterIcon", boosterIcon)("lockedIcon", lockedIcon);
    fields("buttonText", buttonText)("timeText", timeText);
    fields("boosterEffectRoot", boosterEffectRoot)("boosterEffectIcon", boosterEffectIcon)("boosterEffectText", boosterEffectText);
    fields("disabledIconColor", disabledIconColor)("popup", popup);
}

void BoosterMenuButton::OnCreate() {
    _boosterController->OnStateChanged.Subscribe(this, [this] {
        // A disabled button ignores the event. Nothing is lost, since `Poll` compares the drawn
        // state with the controller's and redraws if they differ.
        if (!IsActiveAndEnabled()) return;
        Render();
        Tween::Delay(this, ActivationAnimationDelay, [this] {
            // Checked a second time because the button may have been disabled during the delay.
            if (IsActiveAndEnabled()) animator->SetTrigger("Activate");
        }).SetUnscaled();
    });
}

void BoosterMenuButton::OnEnable() { StartRoutine(Poll()); }

Routine BoosterMenuButton::Poll() {
    while (true) {
        co_await RealSeconds{TickInterval};
        // Catches a change of state even when no event announced it. For example, with Cooldown
        // drawn and Available reported, everything is redrawn; while both say Cooldown, only the
        // time text changes.
        if (IsFeatureEnabled()) _boosterController->ButtonState() != _state ? Render() : UpdateTime();
    }
}

void BoosterMenuButton::Refresh() {
    if (!IsFeatureEnabled()) return HideButton();
    ShowButton();
    Render();
}

void BoosterMenuButton::Render() {
    using enum BoosterButtonState;
    // Recorded before anything is drawn, because `UpdateTime` below and the next `Poll` both go by
    // this value.
    _state = _boosterController->ButtonState();
    if (_state == Locked) {
        lockedIcon->SetSprite(chestIcon->GetSprite());
        lockedIcon->SetColor(disabledIconColor);
        return ShowLocked(SpecialAmmoController::FormatLockedBattles(_boosterController->UnlockLevel()));
    }

    ShowActive();
    // Active and Cooldown borrow the locked sprite over the one `ShowActive` has just set, but the
    // control stays enabled and `Open` decides what a press does.
    if (_state != Available) buttonImage->SetSprite(lockedButtonSprite);
    // From here each part is switched by state. Available shows the untinted chest and the button
    // text, Cooldown the dimmed chest and the time, and Active the booster's icon, its effect and
    // the time.
    chestIcon->Object().SetActive(_state != Active);
    chestIcon->SetColor(_state == Cooldown ? disabledIconColor : Untinted);
    boosterIcon->Object().SetActive(_state == Active);
    boosterEffectRoot->SetActive(_state == Active);
    buttonText->SetActive(_state == Available);
    timeText->Object().SetActive(_state != Available);
    if (_state == Active) ShowBooster(_boosterController->GetBoosterInfo(_boosterController->ActiveBooster()));
    UpdateTime();
}

void BoosterMenuButton::ShowBooster(const BoosterInfo& info) {
    // A booster without a definition falls back on a default one, so the empty optional is never
    // read.
    const BoosterDefinition definition = info.Definition.value_or(BoosterDefinition{});
    boosterIcon->SetSprite(definition.icon);
    boosterEffectIcon->SetSprite(definition.effectIcon);
    boosterEffectText->SetText(info.EffectText());
}

void BoosterMenuButton::UpdateTime() {
    const bool active = _state == BoosterButtonState::Active;
    // Available and Locked have no countdown. The test uses the state as drawn, so the text
    // matches the rest of the button.
    if (!active && _state != BoosterButtonState::Cooldown) return;
    const float seconds = active ? _boosterController->ActiveRemaining() : _boosterController->CooldownRemaining();
    timeText->SetText(CountdownTextFormat::FromRemainingSeconds(seconds));
}

void BoosterMenuButton::Open() {
    // Asked at the moment of the press, since the control is also enabled during Active and
    // Cooldown and the drawn state can lag until the next poll.
    if (_boosterController->CanOpenChest()) popup.Instantiate().Show();
}

}  // namespace Kestrane
