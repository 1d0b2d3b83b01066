#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/progression/gear/GearData.h"

namespace Kestrane {

class Image;
class Text;

/// An item on the tile of its rarity. It follows the item's changes.
class GearDisplay : public Component {
public:
    Event<GearItem> OnClick;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("Click", this, &GearDisplay::Click); }

    const GearItem& Item() const { return _item; }
    void SetData(GearItem item);  ///< Without an item, it is an empty slot.
    void TurnFade(bool on) { _fader->SetActive(on); }
    void TurnEquipped(bool on) { _equippedLabel->SetActive(on); }
    void TurnBadge(bool on) { _badge->SetActive(on); }

private:
    void Click();
    void Draw();

    Ref<Image> _card, _icon;
    Ref<Text> _levelText;
    Ref<SceneObject> _fader, _equippedLabel, _badge;
    GearItem _item;
};

}  // namespace Kestrane
