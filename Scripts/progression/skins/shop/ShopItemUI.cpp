/*
 * Runs one card of the skin shop. SetData binds the card to an item and has to come first, as the
 * other methods read that item. From then on, each wallet change derives the mode afresh from
 * trophies, ownership and selection, and SetMode turns it into lock, price and mark. Folding,
 * marking and previewing have tweens of their own, and each kills its predecessor before starting,
 * so that quick changes do not fight over one property.
 */
#include "Scripts/progression/skins/shop/ShopItemUI.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UIEffect.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/foundation/widgets/NotificationDisplay.h"

namespace Kestrane {
namespace {

constexpr float FoldSeconds = 0.25f;
constexpr float ColumnDelaySeconds = 0.1f;
constexpr float MarkSeconds = 0.5f;

}  // namespace

void ShopItemUI::Describe(Fields& fields) {
    fields("button", _button)("icon", _icon)("visibleModel", _visibleModel)("notificationDisplay", _notificationDisplay);
    fields("lockedEffect", _lockedEffect)("lockedIcon", _lockedIcon)("lockedGradient", _lockedGradient);
    fields("priceText", _priceText)("priceTextFormat", _priceTextFormat)("ratingText", _ratingText)("ratingTextFormat", _ratingTextFormat);
    fields("selectionHolder", _selectionHolder)("model", _model)("selectedScale", _selectedScale);
    fields("outline", _outline)("defaultBorderColor", _defaultBorderColor)("selectedBorderColor", _selectedBorderColor);
    fields("selectionDuration", _selectionDuration)("selectionEase", _selectionEase);
    fields("shinyEffect", _shinyEffect)("shinyDuration", _shinyDuration);
}

void ShopItemUI::Inject(Container& services) { services(_wallet); }

void ShopItemUI::SetData(Asset<ItemData> item) {
    _item = std::move(item);
    // Taken from the place among the siblings, so the card must already sit in its final position
    // under its parent.
    _column = Object().SiblingIndex() % Columns;
    _outline->SetColor(_defaultBorderColor);
    _icon->SetSprite(_item->icon);
    _priceText->SetText(Format(_priceTextFormat, _item->price));
    _ratingText->SetText(Format(_ratingTextFormat, _item->trophies));

    _button->OnClick.Subscribe(this, [this] { OnClicked(*this); });
    _wallet->OnChanged.Subscribe(this, &ShopItemUI::UpdateMode);
    _notificationDisplay->BindNotificationProvider(*this);
    UpdateMode();
    SetActive(false);
    // Jumps to the end of the fold, so that a new card starts out closed instead of visibly
    // closing.
    _visibilityTween.Complete();
}

ShopItemUI::ShowMode ShopItemUI::CurrentMode() const {
    // Trophies are tested before ownership: a skin with price 0 counts as purchased, yet it shows
    // as Locked to a player with 40 of the 50 trophies it needs.
    if (!_item->HaveEnoughRating(*_wallet)) return ShowMode::Locked;
    if (!_item->IsPurchased()) return ShowMode::Purchasable;
    return _item->IsSelected() ? ShowMode::Selected : ShowMode::Purchased;
}

void ShopItemUI::UpdateMode() {
    RaiseNotification();
    SetMode(CurrentMode());
}

void ShopItemUI::SetMode(ShowMode mode) {
    const bool owned = mode == ShowMode::Selected || mode == ShowMode::Purchased;
    _lockedEffect->SetTone(owned ? 0 : 1);
    _lockedGradient->SetActive(!owned);
    _lockedIcon->SetActive(mode == ShowMode::Locked);
    _priceText->Object().SetActive(mode == ShowMode::Purchasable);
    ShowSelectionMark(mode == ShowMode::Selected);
}

void ShopItemUI::ShowSelectionMark(bool on) {
    // UpdateMode runs at every wallet change, so an unchanged mark must not replay its tween.
    if (std::exchange(_isMarked, on) == on) return;
    _markTween.Kill();
    // Switched on even for hiding, because the mark has to be visible while it shrinks; the
    // completion handler then switches it off.
    _selectionHolder->SetActive(true);
    _markTween = Tween::Scale(_selectionHolder, on ? 0.f : 1.f, on ? 1.f : 0.f, MarkSeconds).SetEase(on ? Ease::OutBack : Ease::InBack);
    _markTween.LinkTo(this).OnComplete([this] { _selectionHolder->SetActive(_isMarked); });
}

void ShopItemUI::SetActive(bool on) {
    if (std::exchange(_isVisible, on) == on) return;
    _visibilityTween.Kill();
    // Scales the width alone, and later columns start later, which makes a wave: column 0 ends
    // after 0.25 s, column 1 after 0.1 + 0.25 = 0.35 s.
    _visibilityTween = Tween::Scale(_button, Vec3(on ? 1 : 0, 1, 1), FoldSeconds)
                           .SetEase(on ? Ease::OutCubic : Ease::InCubic)
                           .SetDelay(float(_column) * ColumnDelaySeconds);
}

void ShopItemUI::SetPreview(bool on) {
    HapticFeedback::Light();
    _previewSequence.Kill();
    _previewSequence =
        Tween::Sequence(this)
            .Append(UITween::Tint(*_outline, on ? _selectedBorderColor : _defaultBorderColor, _selectionDuration).SetEase(_selectionEase))
            .Join(Tween::Scale(_model, on ? _selectedScale : Vec3(1), _selectionDuration).SetEase(_selectionEase));
    // Ending a preview just reverses the border and the scale; the shine and the notification
    // belong to its start.
    if (!on) return;

    _shineTween.Kill();
    _shineTween = Tween::Value(this, 1, 0, _shinyDuration, [this](float shine) { _shinyEffect->SetShine(shine); });
    if (!IsNew()) return;
    // Previewing counts as having looked at the item. The flag is cleared before the notification
    // is raised, so that listeners do not read the old state.
    _item->ClearNotification();
    RaiseNotification();
}

bool ShopItemUI::HasNotifications(int& amount) {
    amount = IsNew() ? 1 : 0;
    return amount > 0;
}

}  // namespace Kestrane
