/*
 * Shows health with two overlaid fills: one jumps to the new value at once and the other follows
 * after a pause, while the number counts along with it.
 */
#include "Scripts/match/hud/ProgressBar.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"

namespace Kestrane {
namespace {

constexpr float TrailDelay = 0.5f, TrailSeconds = 1;

}  // namespace

void ProgressBar::Describe(Fields& fields) {
    fields("_fillRect", _fillRect)("_fillEffectRect", _fillEffectRect)("_valueText", _valueText)("_nameText", _nameText);
    fields("_flagImage", _flagImage)("avatarImage", _avatarImage)("damageColor", _damageColor)("boostColor", _boostColor);
}

void ProgressBar::SetValue(int value, int maxValue, bool animate) {
    // A maximum of zero or less gives an empty bar.
    const float width = maxValue > 0 ? Clamp01(float(value) / float(maxValue)) : 0;
    // Going from 80 to 50 of 100 compares 0.5 with 0.8: the main fill drops at once and the effect
    // trails down. On a gain the effect jumps ahead and the main fill catches up.
    const bool hurt = width < std::exchange(_lastWidth, width);
    _fillEffectRect->SetColor(hurt ? _damageColor : _boostColor);
    (hurt ? _fillRect : _fillEffectRect)->SetFillAmount(width);

    _effectTween.Kill();
    _effectTween = Tween::Sequence(this)
                       .SetUnscaled()
                       .AppendInterval(TrailDelay)
                       .Append(UITween::Fill(hurt ? *_fillEffectRect : *_fillRect, width, TrailSeconds).SetEase(Ease::OutSine))
                       .Join(Tween::Value(this, _displayedValue, value, TrailSeconds, [this](int step) {
                                 SetValueText(step);
                             }).SetEase(Ease::OutSine));
    // Without animation the same sequence is run to its end at once, so both paths finish in the
    // same state.
    if (!animate) _effectTween.Complete();
}

// Stores each step, so that a count cut short by a new value goes on from the number on screen.
void ProgressBar::SetValueText(int value) { _valueText->SetText(ToString(_displayedValue = value)); }

void ProgressBar::SetName(std::string name) { _nameText->SetText(std::move(name)); }

void ProgressBar::SetFlag(const Asset<Sprite>& flag) {
    _flagImage->SetSprite(flag);
    _flagImage->SetEnabled(bool(flag));
}

void ProgressBar::SetAvatar(const Asset<Sprite>& picture) {
    if (picture) _avatarImage->SetSprite(picture);
}

}  // namespace Kestrane
