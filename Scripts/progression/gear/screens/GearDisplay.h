#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Tween.h"
#include "Scripts/progression/gear/GearData.h"

namespace Kestrane {

class CanvasGroup;
class Image;
class Text;

/// An item on the tile of its rarity. It follows the item's changes. A card that comes or goes fades, so that an
/// equipped or removed item is seen to change.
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

    void FadeCard(bool in);

    Ref<Image> _card, _icon;
    Ref<CanvasGroup> _cardGroup;  ///< Fades the card; without one the card comes and goes at once.
    Tween _fade;
    Ref<Text> _levelText;
    Ref<SceneObject> _fader, _equippedLabel, _badge;
    GearItem _item;
};

}  // namespace Kestrane
