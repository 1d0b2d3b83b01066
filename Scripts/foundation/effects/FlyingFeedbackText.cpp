/*
 * Shows a text hint by running one sequence that fades, scales and moves it, then deactivates the
 * object. OnCreate records the resting height before any movement, and each Show measures its
 * drift from that height. A new hint finishes the running one first.
 */
#include "Scripts/foundation/effects/FlyingFeedbackText.h"

#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"

namespace Kestrane {
namespace {

constexpr float FadedScale = 1.1f;

}  // namespace

void FlyingFeedbackText::Describe(Fields& fields) {
    fields("text", _text)("showDuration", _showDuration)("hideDuration", _hideDuration)("hintDuration", _hintDuration)("moveOffset",
                                                                                                                       _moveOffset);
}

void FlyingFeedbackText::OnCreate() {
    _initialPositionY = _text->Rectangle().AnchoredPosition().y;
    Object().SetActive(false);
}

Tween FlyingFeedbackText::Show(std::string hint) {
    // Must precede SetActive(true): completing the old sequence runs its callback, which
    // deactivates the object.
    _sequence.Complete();
    _text->SetText(std::move(hint));
    _text->SetAlpha(0);
    Object().SetActive(true);

    // The drift spans the whole display: with the defaults 2.75 seconds give a quarter of 0.6875,
    // so the text moves to its offset in that time and takes 2.0625 seconds to return.
    const float quarter = (_showDuration + _hintDuration + _hideDuration) / 4;
    return _sequence =
               Tween::Sequence(this)
                   .Append(UITween::Fade(*_text, 1, _showDuration).SetEase(Ease::OutCubic))
                   .Join(Tween::Scale(_text, FadedScale, 1, _showDuration).SetEase(Ease::OutCubic))
                   .AppendInterval(_hintDuration)
                   .Append(UITween::Fade(*_text, 0, _hideDuration).SetEase(Ease::InSine))
                   .Join(Tween::Scale(_text, 1, FadedScale, _hideDuration).SetEase(Ease::InSine))
                   .Insert(0, UITween::AnchoredY(_text->Rectangle(), _initialPositionY + _moveOffset, quarter).SetEase(Ease::OutSine))
                   .Insert(quarter, UITween::AnchoredY(_text->Rectangle(), _initialPositionY, 3 * quarter).SetEase(Ease::InSine))
                   .OnComplete([this] { Object().SetActive(false); });
}

}  // namespace Kestrane
