#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/text/FormattedText.h"
#include "Scripts/progression/gear/GearData.h"
#include "Scripts/progression/gear/screens/RarityColorDisplay.h"

namespace Kestrane {

class Animator;
class CanvasGroup;
class HapticButton;
class Image;

/// The card under the selected arena that offers one level of an equipped item for money, in a single tap.
class ItemUpgradeSuggestionUI : public Component {
public:
    Event<> OnActionClick;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    /// Fades in when it was hidden; hiding stops every animation.
    void SetVisible(bool visible, bool slow);
    bool IsVisible() const;
    void UpdateUi(const GearItem& item, int currentStat, int nextStat, int cost, bool animated);
    void AnimateStats(int from, int to);
    void AnimateCost(int from, int to);
    /// The card's values follow part-way through the level-up flourish; another item is swapped in behind a turn of the card.
    void PlayUpgradeAnimation(bool itemChanged, const GearItem& item, const GearItem& oldItem, int currentStat, int nextStat, int cost,
                              bool animated);
    void ResetUpgradeAnimation();

private:
    void OnCreate() override;
    void Count(Tween& tween, const FormattedText& text, int from, int to);

    Ref<Animator> _animator;
    Ref<SceneObject> _container;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _itemIcon, _slotIcon, _statIcon;
    RarityColorDisplay _rarityColorDisplay;  ///< Paints the item's tile.
    Ref<Text> _statTitle;
    FormattedText _levelText, _currentStatText, _bonusStatText, _costText;
    Ref<HapticButton> _actionButton;
    float _fadeDuration = 0.3f, _fadeDurationSlow = 1;  ///< Seconds.
    float _statCountDuration = 0.5f;

    Tween _fade, _upgradeSequence, _statCount, _costCount;
    Ref<GearStatManager> _stats;
};

}  // namespace Kestrane
