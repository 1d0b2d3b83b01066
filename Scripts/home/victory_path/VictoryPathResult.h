// The Victory Path on the result screen and on the arena cards.
#pragma once

#include "Engine/scene/Template.h"
#include "Engine/scene/Tween.h"
#include "Engine/ui/Insets.h"

namespace Kestrane {

class Image;
class RectTransform;
class Text;
class VictoryPathConfig;
class VictoryPathHeartsRow;
class VictoryPathManager;
class VictoryPathProgressStep;
class VictoryPathTrack;

/// Names the arena whose matches count, where the player is playing another.
class VictoryPathHint : public Component {
public:
    static constexpr const char* HintFormat =
        "<font=\"Tektur-Bold SDF\">PLAY <mark=#1E0C61B2><color=#dcfe4b> AREA {0} </color></mark> FOR VICTORY PATH";

    void Describe(Fields& fields) override;

    /// Hidden from `minArenaIndex` on.
    void Set(int arenaIndex, int minArenaIndex);

private:
    Ref<Text> _hintText;
};

/// What the last match did to the run: "+1 WIN" flies into the checkpoint's cell, or "LOSS" into the heart that it breaks.
class VictoryPathProgress : public Component {
public:
    static constexpr float StepDelay = 1.5f, SlideDelay = 0.5f, ResultFlightDuration = 0.8f, ResultEndScale = 0.4f;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Each time the result screen opens: hides everything until the match's end is known.
    void Show();
    /// The cells of that step, at once.
    void Set(const VictoryPathTrack& track, int step);
    VictoryPathProgressStep* GetStep(int checkpoint) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// The viewport sits on the bottom edge, as tall as the ladder up to the room within the padding.
    void LayOut();
    float MaxSlide();
    void OnMatchEnded();
    void ShowOutcome();
    Tween FlyResult(RectTransform& target, std::function<void()> onArrival);
    float SlideOffset(int checkpoint);
    void ApplySlide(float offset);
    void SlideTo(int checkpoint);

    std::vector<Ref<VictoryPathProgressStep>> _steps;
    Ref<RectTransform> _viewport, _content, _result;
    Prefab<VictoryPathProgressStep> _stepTemplate;
    Ref<VictoryPathHeartsRow> _heartsRow;
    Ref<VictoryPathHint> _hint;
    Ref<Text> _resultLabel;
    Ref<Image> _finalChest;
    Insets _viewportPadding;
    float _slideShortfall = 20;  ///< Canvas units.
    float _slideSeconds = 0.4f;

    Ref<VictoryPathManager> _manager;
    Ref<VictoryPathConfig> _config;
    Tween _sequence;
    std::optional<Vec3> _resultPosition, _resultScale;  ///< As first seen.
    float _slideOffset = 0;
    Subscription _matchEnded = Subscription::None;
};

}  // namespace Kestrane
