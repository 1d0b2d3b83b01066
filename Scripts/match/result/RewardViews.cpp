/*
 * Animates the rewards of a finished match: a row dissolves in and counts up to its amount, while
 * a total pops up and counts alongside. The tweens for appearing and for totals are returned, so
 * the caller times them and has to stop them. A row's own count is kept in the row, where a new
 * one replaces it.
 */
#include "Scripts/match/result/RewardViews.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UIEffect.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"

namespace Kestrane {
namespace {

constexpr float DissolveSeconds = 0.3f, PopSeconds = 0.5f, SumSeconds = 1.25f;

}  // namespace

void RewardDisplay::Describe(Fields& fields) {
    fields("rewardText", _rewardText)("effect", _effect)("rewardTextFormat", _rewardTextFormat)("showSound", _showSound);
    fields("counterSound", _counterSound)("textDuration", _textDuration)("textEase", _textEase);
}

Tween RewardDisplay::ShowAnimated() {
    _effect->SetDissolve(1);
    return Tween::Value(this, 1, 0, DissolveSeconds, [this](float share) { _effect->SetDissolve(share); }).OnStart([this] {
        // The row may have been hidden between the building of the tween and its start; then it
        // stays silent.
        if (Object().IsActiveInHierarchy()) PlaySound(_showSound);
    });
}

void RewardDisplay::SetAmount(int from, int amount, bool animated) {
    // An unfinished count is stopped first, or two tweens would write the same text.
    _counting.Kill();
    _counting = Tween::Value(this, from, amount, _textDuration, [this](int step) {
                    _rewardText->SetText(Format(_rewardTextFormat, step));
                }).SetEase(_textEase);
    // Completing the tween at once puts the final amount in the text without a visible count.
    if (!animated) _counting.Complete();
    if (animated && amount > 0) PlaySound(_counterSound);
}

Vec2 RewardDisplay::ScreenPosition() const { return RectTransform::Of(Object()).ScreenRect().Center(); }

void SumAnimatorHelper::Describe(Fields& fields) {
    fields("sumText", _sumText)("ratingTextFormat", _ratingTextFormat)("counterSound", _counterSound);
}

void SumAnimatorHelper::SetSum(int sum) { _sumText->SetText(Format(_ratingTextFormat, sum)); }

void SumAnimatorHelper::Hide() {
    SetSum(0);
    _sumText->Object().SetLocalScale(0);
}

Tween SumAnimatorHelper::Show(int from, int resultSum) {
    return Tween::Sequence(this).Append(Tween::Scale(_sumText, 1, PopSeconds).SetEase(Ease::OutBack)).Join(AnimateSum(from, resultSum, 0));
}

Tween SumAnimatorHelper::AnimateSum(int from, int resultSum, float delay) {
    return Tween::Value(this, from, resultSum, SumSeconds, [this](int step) { SetSum(step); })
        .SetEase(Ease::OutCubic)
        .SetDelay(delay)
        .OnStart([this] { PlaySound(_counterSound); });
}

}  // namespace Kestrane
