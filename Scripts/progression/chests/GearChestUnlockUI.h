#pragma once

#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/types/LoadoutTypes.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/progression/chests/ChestConfig.h"
#include "Scripts/progression/gear/screens/GearDisplay.h"

namespace Kestrane {

class RewardButton;
class SpecialAmmoController;

/// What one chest gave. All of it is already owned and saved.
struct ChestRewards {
    std::vector<GearItem> Gears;
    int Money = 0, Gems = 0;
    std::vector<SpecialAmmoType> AmmoDrops;  ///< One for each clip.
};

/// Opens a chest and presents its rewards card by card.
class GearChestUnlockUI : public TweenWindow {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    /// `onBonusRv` follows a watched video; without it, none is offered.
    void ShowUnlockSequence(const Asset<ChestConfig>& chest, ChestRewards rewards, std::function<void()> onBonusRv);
    const std::string& BonusRvPlacement() const;

private:
    Routine Present(Asset<ChestConfig> chest, ChestRewards rewards);
    Routine PresentAmount(Asset<Sprite> icon, std::string name, int amount);
    Routine PresentCard(SceneObject* card, std::string name, std::string description);
    void HideCards();
    void SkipAnimation() { _skipped = true; }
    void RewardClick();

    Ref<Image> _chestImage, _amountIcon;
    Ref<GearDisplay> _gearDisplay;
    Ref<SceneObject> _amountCard, _rays, _skipButton, _collectButton;
    Ref<Text> _amountText, _nameText, _descriptionText;
    Ref<RewardButton> _bonusButton;
    Asset<Sprite> _moneyIcon, _gemIcon;
    Asset<AudioClipExtended> _chargeSound, _openSound, _cardSound;
    float _rewardStepTime = 2;  ///< Seconds that a landed card stays.
    float _skipSpeedMultiplier = 5;

    Ref<SpecialAmmoController> _ammo;
    std::function<void()> _onBonusRv;
    bool _skipped = false;
};

}  // namespace Kestrane
