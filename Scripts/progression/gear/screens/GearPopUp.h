#pragma once

#include "Engine/core/Curve.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/progression/gear/screens/GearDisplay.h"

namespace Kestrane {

class CurrenciesManager;
class EquipmentManager;
class GearStatManager;
class GearUpgradeController;
class ITopUp;
class TitleUIVFX;
class IWeeklyMissionProgress;
class NotificationDisplay;
class ParticleSystem;

/// One item's details, where it is equipped, unequipped and levelled up.
class GearPopUp : public TweenWindow {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    void Show(GearItem item);

private:
    /// After a level-up the price and the stat count from what they showed to their new values.
    void DisplayGearData(bool instant);
    void WriteFigures(float price, float stat, float bonus);
    void EquipClick();
    void UpgradeClick();
    void LevelUp(int price);
    void OnCreate() override;
    void OnHide() override;
    /// Says no to a tap: the negative sound and a shake, and the figure in question flashes in `feedbackColor`.
    void Refuse(Text& figure, Color resting);
    /// The title, the particles of the button and a bounce of the models.
    void PlayLevelUpEffect();

    Ref<GearDisplay> _display;
    Ref<Text> _nameText, _descriptionText, _levelText, _statText, _priceText, _equipText;
    Ref<Text> _rarityText;  ///< The rarity's name, in the rarity's title colour.
    RarityColorDisplay _rarityColorDisplay;
    Ref<Image> _statIcon;
    Ref<TitleUIVFX> _levelUpTitle;         ///< Pops up over the item at each level-up.
    Ref<NotificationDisplay> _equipBadge;  ///< On the Equip button while nothing is worn in the item's slot.
    Asset<AudioClipExtended> _upgradeSound, _equipSound, _counterSound;
    std::vector<Ref<SceneObject>> _bounceModels;  ///< Bounce at each level-up.
    Ref<ParticleSystem> _buttonParticles;         ///< Burst from the level-up button at each level-up.
    float _feedbackDuration = 1;                  ///< Seconds of a refused figure's flash.
    Color _feedbackColor{1, 0, 0, 1};
    /// Over the flash, from the figure's resting colour (0) to `feedbackColor` (1); it should end at 0, where the flash rests.
    Curve _feedbackCurve = Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});

    Ref<EquipmentManager> _equipment;
    Ref<CurrenciesManager> _currencies;
    Ref<GearStatManager> _stats;
    Ref<GearUpgradeController> _upgrades;
    Ref<ITopUp> _topUp;
    Ref<IWeeklyMissionProgress> _weeklyMissions;
    GearItem _item;
    int _shownPrice = 0, _shownStat = 0, _shownBonus = 0;
    Color _restingPriceColor, _restingLevelColor;
    Tween _count, _flash;
};

}  // namespace Kestrane
