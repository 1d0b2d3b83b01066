#pragma once

#include "Scripts/foundation/windows/TweenWindow.h"

namespace Kestrane {

class Image;
class Text;

/// One icon of a progress row, ticked off when its checkpoint is reached.
class CheckpointUI : public Component {
public:
    void Describe(Fields& fields) override;
    void SetComplete(bool on);

private:
    Ref<Image> targetIcon, checkmarkIcon;
    Vec3 punchScale{0.3f};
    float punchDuration = 0.25f;  ///< Seconds.
};

/// The first match's hint and its two rows of progress icons.
class TutorialUI : public TweenWindow {
public:
    enum class TutorialStageEnum { ShootingStage, MovingStage };

    void Describe(Fields& fields) override;

    void ShowHint(std::string text);
    /// Hides it again after that many scaled seconds.
    void ShowHint(std::string text, float duration);
    void HideHint();
    void TurnTargetsUI(bool on, TutorialStageEnum stage);
    /// Ticks off the icon of that index, or the nearest that there is.
    void UpdateCheckpointsProgress(int amount, TutorialStageEnum stage);

protected:
    void OnCreate() override;

private:
    Ref<CanvasGroup> hintGroup, targetsGroup, collectablesGroup;
    Ref<Text> hintText;
    std::vector<Ref<CheckpointUI>> targetIcons, collectablesIcons;
    Tween _hintTimer;
};

}  // namespace Kestrane
