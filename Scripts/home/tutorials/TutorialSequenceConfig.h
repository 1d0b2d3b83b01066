#pragma once

#include <regex>

#include "Engine/core/Math.h"
#include "Scripts/foundation/remote/RemoteEntry.h"

namespace Kestrane {

/// The home screen's guided tutorials.
KESTRANE_ENUM(TutorialType, OpenChest, UpgradeEquip, Merge, SpecialAmmoEquip, BoosterChest);
/// Where the hand points from.
KESTRANE_ENUM(FingerState, None, Below, Above, Left, Right);
/// `Forced` dims the screen, lifts the target and points at it; `Hidden` shows nothing and only listens for the target's tap.
KESTRANE_ENUM(HighlightMode, Forced, Hidden);

/// One step of a tutorial: the control it points at and what it says.
struct TutorialStepConfig {
    static const std::regex& HighlightBracketPattern();  ///< One [bracketed] word group, without nested brackets.

    std::string StepId;      ///< Also the key under which the step's target registers.
    std::string CaptionKey;  ///< The caption itself. [Words in brackets] are shown in the highlight colour.
    Vec2 TextOffset{0};      ///< Canvas units from the target to the caption.
    FingerState FingerPrompt = FingerState::Below;
    bool AutoCompleteOnClick = true;  ///< A tap on the target completes the step; otherwise the feature's code does.
    Kestrane::HighlightMode HighlightMode = Kestrane::HighlightMode::Forced;

    void Describe(Fields& fields);
    /// The caption with each bracketed group coloured and its brackets dropped.
    std::string GetFormattedCaption(Color highlightColor) const;
};

/// A tutorial's steps. Remote configuration may switch it off ("isEnabled"), and so may the developer console, until the game ends.
class TutorialSequenceConfig : public RemoteJsonEntry<> {
public:
    bool isEnabled = true;
    TutorialType Type = TutorialType::OpenChest;
    int CompleteAtStepIndex = -1;  ///< After this step the tutorial counts as completed, so a relaunch never replays it; -1 for the end.

    const std::vector<TutorialStepConfig>& Steps() const { return steps; }

protected:
    void DescribeValues(Fields& fields) override;

private:
    std::vector<TutorialStepConfig> steps;
};

}  // namespace Kestrane
