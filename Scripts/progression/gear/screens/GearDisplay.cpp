/*
 * Shows one gear item on a tile, or an empty slot, and redraws whenever the item reports a change.
 * `SetData` swaps the subscription, starts a fade if the tile goes between empty and filled, and
 * then draws. `Draw` and `FadeCard` share the card's active state: while a fade-out runs, `Draw`
 * leaves the card up and the end of the fade hides it.
 */
#include "Scripts/progression/gear/screens/GearDisplay.h"

#include "Engine/core/Format.h"
#include "Engine/scene/Container.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"

namespace Kestrane {
namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void GearDisplay::Describe(Fields& fields) {
    fields("card", _card)("icon", _icon)("levelText", _levelText)("fader", _fader)("equippedLabel", _equippedLabel)("badge", _badge);
    fields("cardGroup", _cardGroup)("slotIcon", _slotIcon)("emptySlotIcon", _emptySlotIcon)("rarityColorDisplay", _rarityColorDisplay);
    fields("visualiseFullData", _visualiseFullData);
}

void GearDisplay::Inject(Container& services) {
    services(_stats);
    _rarityColorDisplay.Inject(services);
}

void GearDisplay::OnCreate() {
    if (_levelText) _levelText.Label().Object().SetActive(_visualiseFullData);
}

void GearDisplay::SetEmptySlotIcon(const Asset<Sprite>& icon) {
    if (_emptySlotIcon) _emptySlotIcon->SetSprite(icon);
}

void GearDisplay::SetData(GearItem item, bool animated) {
    // The same item is only redrawn, without a second subscription or a new fade.
    if (item == _item) return Draw();
    const bool wasEmpty = !_item;
    // Otherwise changes to the former item would go on redrawing this tile.
    if (_item) _item->OnDataUpdate.Unsubscribe(this);
    _item = std::move(item);
    if (_item) _item->OnDataUpdate.Subscribe(this, &GearDisplay::Draw);
    // True only when the tile goes from empty to filled or back; one item replacing another does
    // not fade. The fade must start before `Draw`, which checks whether one is running.
    if (wasEmpty != !_item) FadeCard(bool(_item), animated);
    Draw();
}

// The card stays up while it fades out, still showing the item it held.
void GearDisplay::FadeCard(bool in, bool animated) {
    _fade.Kill();
    if (!_cardGroup) return;
    // Full alpha serves both directions: it undoes a fade that was cut short, and a card that
    // should go is hidden by `Draw`, as no fade is active now.
    if (!animated) return _cardGroup->SetAlpha(1);
    if (in) {
        _card->Object().SetActive(true);
        _cardGroup->SetAlpha(0);
    }
    _fade = UITween::Fade(*_cardGroup, in ? 1 : 0, FadeSeconds).SetEase(Ease::InCubic);
    if (!in) {
        _fade.OnComplete([this] {
            _card->Object().SetActive(false);
            _rarityColorDisplay.SetRarityColors(GearRarity::Common, true);
        });
    }
}

void GearDisplay::Click() {
    if (_item) OnClick(_item);
}

void GearDisplay::Draw() {
    if (!_item) {
        // With a fade-out running, hiding the card here would cut it off at once.
        if (!_fade.IsActive()) _card->Object().SetActive(false);
        return;
    }
    _card->Object().SetActive(true);
    _icon->SetSprite(_item->Config->Icon());
    if (_slotIcon) {
        const Asset<Sprite> slotIcon = _stats->Provider().GetSlotIcon(_item->Slot());
        _slotIcon->SetSprite(slotIcon);
        // A slot without a picture hides the image, so that no earlier or blank picture is left on
        // the card.
        _slotIcon->Object().SetActive(bool(slotIcon));
    }
    _rarityColorDisplay.SetRarityColors(_item->Rarity, true);
    // Levels are held from 0 and shown from 1.
    if (_visualiseFullData) _levelText.SetText(_item->CurrentLevel + 1);
}

}  // namespace Kestrane
