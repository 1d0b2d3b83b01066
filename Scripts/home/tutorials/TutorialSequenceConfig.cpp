/*
 * Lists the fields of a tutorial and its steps by name and turns a step's caption into rich text,
 * with each bracketed group wrapped in a colour tag.
 */
#include "Scripts/home/tutorials/TutorialSequenceConfig.h"

#include "Engine/core/Format.h"

namespace Kestrane {

const std::regex& TutorialStepConfig::HighlightBracketPattern() {
    // The group excludes both kinds of bracket, so in "[a [b]]" only "[b]" matches.
    static const std::regex pattern(R"(\[([^\[\]]*)\])");
    return pattern;
}

void TutorialStepConfig::Describe(Fields& fields) {
    fields("StepId", StepId)("CaptionKey", CaptionKey)("TextOffset", TextOffset)("FingerPrompt", FingerPrompt);
    fields("AutoCompleteOnClick", AutoCompleteOnClick)("HighlightMode", HighlightMode);
}

std::string TutorialStepConfig::GetFormattedCaption(Color highlightColor) const {
    if (CaptionKey.empty()) return CaptionKey;
    // Clamping first keeps a channel within two hex digits: 224 / 255 becomes 224 and is written
    // as E0.
    const auto channel = [](float value) { return int(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    const std::string tag =
        Format("<color=#{0:X2}{1:X2}{2:X2}>", channel(highlightColor.r), channel(highlightColor.g), channel(highlightColor.b));
    // "$1" is the text inside the brackets, so the brackets themselves are dropped.
    return std::regex_replace(CaptionKey, HighlightBracketPattern(), tag + "$1</color>");
}

void TutorialSequenceConfig::DescribeValues(Fields& fields) {
    fields("isEnabled", isEnabled)("Type", Type, NotRemote)("CompleteAtStepIndex", CompleteAtStepIndex, NotRemote)("steps", steps,
                                                                                                                   NotRemote);
}

}  // namespace Kestrane
