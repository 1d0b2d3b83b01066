#pragma once

#include <array>

#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/text/TextAnimator.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/progression/gear/screens/GearDisplay.h"
#include "Scripts/progression/gear/screens/StatViews.h"

namespace Kestrane {

class Button;
class CanvasGroup;
class GearMergeController;
class ParticleSystem;
class UIEffect;
class GearStatManager;

/// Collects three equal items, previews what they become, and merges them. The first one chosen is kept.
class MergeUI : public Component {
public:
    Event<> OnInputsChanged;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("ConfirmMerge", this, &MergeUI::ConfirmMerge); }
    void Inject(Container& services) override { services(_merges)(_stats); }

    std::vector<GearItem> ChosenItems() const;
    bool TryAddGear(const GearItem& item);
    void ClearGear();

private:
    void OnCreate() override;
    void RemoveGear(const GearItem& item);
    void RefreshPreview();
    void ConfirmMerge();
    std::string DescribeGains(const GearData& before, const GearData& after) const;
    /// The item's stat, then its level cap.
    std::array<StatHolderData, 2> Gains(const GearData& before, const GearData& after) const;
    /// The old item turns into the merged one, which then shows its rarity, title, name and gains; the player may go on after it all.
    void PlaySuccess(const GearData& before, const GearItem& after);

    std::vector<Ref<GearDisplay>> _inputs;
    Ref<GearDisplay> _output, _resultDisplay, _resultBefore;  ///< The last two stand on one spot, the old item fading into the new.
    Ref<SceneObject> _resultPivot;                            ///< Holds both; it grows and turns into place.
    Ref<Text> _infoText;
    TextAnimator _rarityAnimator, _nameAnimator;  ///< Bring in the merged item's rarity, then its name.
    Ref<CanvasGroup> _resultTitle, _continueGroup;
    Ref<ParticleSystem> _resultBurst;
    Ref<Button> _confirmButton, _continueButton;
    Ref<TweenWindow> _resultWindow;
    std::vector<Ref<StatHolder>> _statHolders;  ///< For the stat and the level cap.
    std::vector<float> _rowRestingX;            ///< Where each row slides in to.
    // Seconds from the start of the presentation: the first row, the next ones, each one's count, and the earliest way on.
    float _statsHolderDelay = 4, _statsHolderInterval = 1, _statsBonusDelay = 1, _continueButtonDelay = 5;
    Tween _result;
    Asset<AudioClipExtended> _chargeSound;  ///< As the item grows in, up to the merge.
    Asset<AudioClipExtended> _mergeSound;

    Ref<GearMergeController> _merges;
    Ref<GearStatManager> _stats;
};

}  // namespace Kestrane
