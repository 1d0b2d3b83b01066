/*
 * Shows one message at a time as a single tween sequence that fades and scales the pill in, holds
 * it and fades it out. The object is active only while a message is up, because Show activates it
 * and the end of the sequence deactivates it.
 */
#include "Scripts/foundation/effects/Toast.h"

#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"

namespace Kestrane {

void Toast::Describe(Fields& fields) {
    fields("label", _label)("group", _group)("sound", _sound);
    fields("showSeconds", _showSeconds)("holdSeconds", _holdSeconds)("hideSeconds", _hideSeconds);
}

void Toast::OnCreate() { Object().SetActive(false); }

void Toast::Show(std::string message) {
    // The old sequence has to go first, or its fade and its completion would hide the new message
    // early.
    _sequence.Kill();
    _label->SetText(std::move(message));
    _group->SetAlpha(0);
    Object().SetActive(true);
    if (_sound) PlaySound(_sound);
    // With the default times the fade and the scale share 0.2 s, the hold takes 1.6 s and the
    // fade-out 0.35 s, 2.15 s in all.
    _sequence = Tween::Sequence(this)
                    .Append(UITween::Fade(*_group, 1, _showSeconds).SetEase(Ease::OutCubic))
                    .Join(Tween::Scale(&Object(), 0.8f, 1, _showSeconds).SetEase(Ease::OutBack))
                    .AppendInterval(_holdSeconds)
                    .Append(UITween::Fade(*_group, 0, _hideSeconds).SetEase(Ease::InSine))
                    .SetUnscaled()
                    .OnComplete([this] { Object().SetActive(false); });
}

}  // namespace Kestrane
