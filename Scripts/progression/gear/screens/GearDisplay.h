#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Tween.h"
#include "Scripts/foundation/text/FormattedText.h"
#include "Scripts/progression/gear/GearData.h"
#include "Scripts/progression/gear/screens/RarityColorDisplay.h"

namespace Kestrane {

class CanvasGroup;
class Image;
class Text;

/// An item on a tile in its rarity's colours, with its slot's picture and, unless `visualiseFullData` is off, its level. It follows
/// the item's changes. A card that comes or goes fades, so that an equipped or removed item is seen to change.
class GearDisplay : public Component {
public:
    Event<GearItem> OnClick;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void DescribeActions(Actions& actions) override { actions("Click", this, &GearDisplay::Click); }

    const GearItem& Item() const { return _item; }
    /// Without an item, it is an empty slot. Not `animated`, the card comes or goes at once.
    void SetData(GearItem item, bool animated = true);
    void TurnFade(bool on) { _fader->SetActive(on); }
    void TurnEquipped(bool on) { _equippedLabel->SetActive(on); }
    void TurnBadge(bool on) { _badge->SetActive(on); }
    /// The picture that an empty slot shows.
    void SetEmptySlotIcon(const Asset<Sprite>& icon);

private:
    void OnCreate() override;
    void Click();
    void Draw();

    void FadeCard(bool in, bool animated);

    Ref<Image> _card, _icon;
    Ref<Image> _slotIcon, _emptySlotIcon;
    RarityColorDisplay _rarityColorDisplay;
    bool _visualiseFullData = true;  ///< Shows the level.
    Ref<CanvasGroup> _cardGroup;     ///< Fades the card; without one the card comes and goes at once.
    Tween _fade;
    FormattedText _levelText;
    Ref<SceneObject> _fader, _equippedLabel, _badge;
    GearItem _item;
    Ref<GearStatManager> _stats;
};

}  // namespace Kestrane
