#pragma once

#include <array>

#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/progression/gear/screens/GearDisplay.h"
#include "Scripts/progression/gear/screens/StatViews.h"

namespace Kestrane {

class Button;
class GearMergeController;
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

    std::vector<Ref<GearDisplay>> _inputs;
    Ref<GearDisplay> _output, _resultDisplay;
    Ref<Text> _infoText, _resultText;
    Ref<Button> _confirmButton, _continueButton;
    Ref<TweenWindow> _resultWindow;
    std::vector<Ref<StatHolder>> _statHolders;  ///< For the stat and the level cap.
    float _gainsDelay = 0.5f;                   ///< Seconds after the merged item lands.
    Tween _result;
    Asset<AudioClipExtended> _mergeSound;

    Ref<GearMergeController> _merges;
    Ref<GearStatManager> _stats;
};

}  // namespace Kestrane
