#pragma once

#include "Scripts/progression/gear/screens/MergeCompleteUI.h"

namespace Kestrane {

class Button;
class CanvasGroup;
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
    /// Shows or hides the panel, and the resources bar the other way round.
    void SetShown(bool on);

private:
    void OnCreate() override;
    void RemoveGear(const GearItem& item);
    void RefreshPreview();
    void ConfirmMerge();
    std::string DescribeGains(const GearData& before, const GearData& after) const;
    /// The confirm button comes in from above with a preview, and goes back up without one.
    void ShowConfirm(bool on);

    std::vector<Ref<GearDisplay>> _inputs;
    Ref<GearDisplay> _output;
    Ref<Text> _infoText;
    Ref<Button> _confirmButton;
    Ref<CanvasGroup> _confirmGroup;
    std::optional<Vec2> _confirmRestingPosition;
    Tween _confirmTween;
    Ref<MergeCompleteUI> _mergeCompleteUI;
    Ref<TweenWindow> _resourcesBar;  ///< Hidden while the panel shows: merging costs nothing.
    bool _resourcesHidden = false;

    Ref<GearMergeController> _merges;
    Ref<GearStatManager> _stats;
};

}  // namespace Kestrane
