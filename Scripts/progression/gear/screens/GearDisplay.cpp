#include "Scripts/progression/gear/screens/GearDisplay.h"

#include "Engine/core/Format.h"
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
    fields("cardGroup", _cardGroup);
}

void GearDisplay::SetData(GearItem item) {
    if (item == _item) return Draw();
    const bool wasEmpty = !_item;
    if (_item) _item->OnDataUpdate.Unsubscribe(this);
    _item = std::move(item);
    if (_item) _item->OnDataUpdate.Subscribe(this, &GearDisplay::Draw);
    if (wasEmpty != !_item) FadeCard(bool(_item));
    Draw();
}

// The card stays up while it fades out, still showing the item it held.
void GearDisplay::FadeCard(bool in) {
    _fade.Kill();
    if (!_cardGroup) return;
    if (in) {
        _card->Object().SetActive(true);
        _cardGroup->SetAlpha(0);
    }
    _fade = UITween::Fade(*_cardGroup, in ? 1 : 0, FadeSeconds).SetEase(Ease::InCubic);
    if (!in) _fade.OnComplete([this] { _card->Object().SetActive(false); });
}

void GearDisplay::Click() {
    if (_item) OnClick(_item);
}

void GearDisplay::Draw() {
    if (!_item) {
        if (!_fade.IsActive()) _card->Object().SetActive(false);
        return;
    }
    _card->Object().SetActive(true);
    _card->SetSprite(Asset<Sprite>::Load(Format("UI/Card{0}", _item->Rarity)));
    _icon->SetSprite(_item->Config->Icon());
    _levelText->SetText(Format("Lv {0}", _item->CurrentLevel + 1));
}

}  // namespace Kestrane
