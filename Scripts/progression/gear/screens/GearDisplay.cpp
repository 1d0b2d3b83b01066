#include "Scripts/progression/gear/screens/GearDisplay.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"

namespace Kestrane {

void GearDisplay::Describe(Fields& fields) {
    fields("card", _card)("icon", _icon)("levelText", _levelText)("fader", _fader)("equippedLabel", _equippedLabel)("badge", _badge);
}

void GearDisplay::SetData(GearItem item) {
    if (_item) _item->OnDataUpdate.Unsubscribe(this);
    _item = std::move(item);
    if (_item) _item->OnDataUpdate.Subscribe(this, &GearDisplay::Draw);
    Draw();
}

void GearDisplay::Click() {
    if (_item) OnClick(_item);
}

void GearDisplay::Draw() {
    _card->Object().SetActive(bool(_item));
    if (!_item) return;
    _card->SetSprite(Asset<Sprite>::Load(Format("UI/Card{0}", _item->Rarity)));
    _icon->SetSprite(_item->Config->Icon());
    _levelText->SetText(Format("Lv {0}", _item->CurrentLevel + 1));
}

}  // namespace Kestrane
