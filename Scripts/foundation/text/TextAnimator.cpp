/*
 * Scales a label's characters to 1 or 0 with staggered tweens gathered in one sequence. Showing
 * and hiding share the stored sequence, so starting either one cuts the other short.
 */
#include "Scripts/foundation/text/TextAnimator.h"

#include "Engine/ui/Text.h"

namespace Kestrane {

void TextAnimator::Describe(Fields& fields) {
    fields("text", _text)("animationDelay", _animationDelay);
    fields("showCharDuration", _show.charDuration)("showCharEase", _show.charEase)("showTextDuration", _show.textDuration);
    fields("hideCharDuration", _hide.charDuration)("hideCharEase", _hide.charEase)("hideTextDuration", _hide.textDuration);
}

Tween TextAnimator::ShowText(std::string text) {
    _text->SetText(std::move(text));
    // The tweens start from whatever scale a character has, so new text must be shrunk to 0 before
    // it can pop in.
    for (int i = 0, count = _text->CharacterCount(); i < count; ++i) _text->SetCharacterScale(i, 0);
    return Animate(_show, 1);
}

Tween TextAnimator::HideText() {
    return Animate(_hide, 0).OnComplete([this] { _text->SetText(""); });
}

void TextAnimator::ResetText() {
    _textSequence.Kill();
    _text->SetText("");
}

Tween TextAnimator::Animate(const Motion& motion, float toScale) {
    // Two live sequences would write the same character scales.
    _textSequence.Kill();
    _textSequence = Tween::Sequence(this).LinkTo(_text).AppendInterval(_animationDelay);
    const int count = _text->CharacterCount();
    for (int i = 0; i < count; ++i) {
        const auto get = [this, i] { return _text->CharacterScale(i); };
        const auto set = [this, i](float scale) { _text->SetCharacterScale(i, scale); };
        // Four characters over 1 second start at 0.25, 0.5, 0.75 and 1, and the last one ends
        // `charDuration` later. An empty label never gets here, so `count` is not 0 in the
        // division.
        const float start = float(i + 1) * motion.textDuration / float(count);
        _textSequence.Insert(start, Tween::To(this, get, set, toScale, motion.charDuration).SetEase(motion.charEase));
    }
    return _textSequence;
}

}  // namespace Kestrane
