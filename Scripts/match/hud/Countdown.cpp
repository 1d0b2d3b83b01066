/*
 * Turns each countdown report into a ring fill, a number, sounds and events. The state's flags
 * choose the steps, and one report may carry several of them, so a start can also show its second.
 */
#include "Scripts/match/hud/Countdown.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"

namespace Kestrane {

using enum CountdownState;

void Countdown::Describe(Fields& fields) {
    fields("_clockImage", _clockImage)("_clockInverted", _clockInverted)("_counter", _counter)("_punchTransform", _punchTransform);
    fields("_counterFontSizeSmall", _counterFontSizeSmall)("_counterFontSizeLarge", _counterFontSizeLarge);
    fields("_startSound", _startSound)("_roundTickSound", _roundTickSound)("_onStarted", _onStarted)("_onEnded", _onEnded);
}

void Countdown::OnCountdown(int value, float fraction, CountdownState state) {
    // Needs every bit of `disabled`, unlike the tests below; it hides the view and raises neither
    // event.
    if ((state & disabled) == disabled) return Object().SetActive(false);
    if (HasAny(state, start)) {
        Object().SetActive(true);
        PlaySound(_startSound);
        _onStarted();
    }
    _clockImage->SetFillAmount(_clockInverted ? fraction : 1 - fraction);
    if (HasAny(state, roundTick)) ShowSecond(value, state);
    if (HasAny(state, end)) _onEnded();
}

void Countdown::ShowSecond(int value, CountdownState state) {
    _counter->SetText(std::to_string(value));
    _counter->SetFontSize(value < 10 ? _counterFontSizeLarge : _counterFontSizeSmall);
    // A value that is not emphasized changes its text silently: 7 on an AdjustableCountdown
    // neither ticks nor punches.
    if (!EmphasizeRoundTick(value)) return;
    if (!HasAny(state, start | end)) PlaySound(_roundTickSound);
    // Finishes the last punch so that the new one starts from the resting scale.
    _punch.Complete();
    _punch = Tween::PunchScale(_punchTransform ? *_punchTransform : Object(), 0.25f, 0.25f);
}

}  // namespace Kestrane
