/*
 * Moves a value between 0 and 1 along a curve and hands it to OnTimeUpdate, where subclasses make
 * it visible. A turn first goes through Switch, then either jumps or starts the Move routine,
 * which calls Show frame by frame. That order matters, since Show picks the plain or the mirrored
 * curve by _isOn.
 */
#include "Scripts/foundation/windows/Transition.h"

#include "Engine/ui/CanvasGroup.h"

namespace Kestrane {

void TransitionBase::Describe(Fields& fields) {
    fields("m_duration", _duration)("m_timeMode", _timeMode)("m_curve", _curve)("m_baseTime", _baseTime);
}

float TransitionBase::Now() const {
    if (_timeMode == TimeMode::Unscaled) return Time::UnscaledNow();
    return Time::Now() - (_timeMode == TimeMode::Fixed ? Time::FixedFraction() * Time::FixedDelta : 0);
}

void TransitionBase::Switch(bool on) {
    // The state is stored before the hook runs, so hooks already see the new one. Repeating a
    // state calls no hook.
    if (std::exchange(_isOn, on) != on) on ? OnTurnOn() : OnTurnOff();
}

void TransitionBase::Show(float input) {
    _t = input;
    // For a curve of x * x, input 0.75 shows 0.5625 while on, but 1 - 0.0625 = 0.9375 while off.
    _time = _isOn ? _curve.Evaluate(input) : 1 - _curve.Evaluate(1 - input);
    OnTimeUpdate(_time);
}

void TransitionBase::StartMoving(bool on, float from) {
    _moving.Stop();
    Switch(on);
    _moving = StartRoutine(Move(from, on ? 1 : 0));
}

Routine TransitionBase::Move(float from, float to) {
    // The start is set back by the part already covered: from 0.25 to 1 in 0.3 s, it lies 0.075 s
    // ago and 0.225 s remain.
    const float start = Now() - _duration * (1 - std::abs(to - std::abs(from)));
    for (float progress = 0; progress < 1 && !Approximately(_time, to);) {
        co_await NextFrame{};
        progress = _duration > 0 ? Clamp01((Now() - start) / _duration) : 1;
        if (progress < 1) Show(Lerp(from, to, progress));
    }
    // The loop skips progress 1, so the exact end is shown here. Fade compares with 0 exactly.
    Show(to);
}

void Transition::DescribeActions(Actions& actions) {
    actions("TurnOn", [this] { Turn(true); })("TurnOff", [this] { Turn(false); })("Turn", [this](bool on) { Turn(on); });
    actions("Toggle", this, &Transition::Toggle)("SetTime", this, &Transition::SetTime)("SetDuration", this, &Transition::SetDuration);
}

void Transition::OnCreate() {
    if (std::exchange(_transitionInited, true)) return;
    // Set directly, so the Switch inside Turn finds no change and calls no hook on creation.
    _isOn = _baseTime >= 0.5f;
    SetTime(_baseTime);
    Turn(_isOn);
}

void Transition::Turn(bool on, bool now) {
    _transitionInited = true;
    if (!now && Object().IsActiveInHierarchy()) return StartMoving(on, _time);
    _moving.Stop();
    Switch(on);
    SetTime(on ? 1 : 0);
}

void Fade::Describe(Fields& fields) {
    Transition::Describe(fields);
    fields("m_hiddenAlpha", _hiddenAlpha)("m_showedAlpha", _showedAlpha)("m_disableOnFaded", _disableOnFaded)("_canvasGroup", _canvasGroup);
}

void Fade::TurnOn(bool now) {
    if (!Object().IsActiveSelf()) {
        // Keeps OnCreate, if the activation below triggers it, from putting the base state back.
        _transitionInited = true;
        // Must come before SetTime(0): at time 0 an object that is not switched on would
        // deactivate itself again.
        Switch(true);
        Object().SetActive(true);
        SetTime(0);
    }
    Transition::TurnOn(now);
}

void Fade::TurnOff(bool now) {
    if (!ActiveInHierarchy()) Object().SetActive(false);
    Transition::TurnOff(now);
}

void Fade::OnTimeUpdate(float time) {
    if (!_canvasGroup) _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    _canvasGroup->SetAlpha(Lerp(_hiddenAlpha, _showedAlpha, time));
    _canvasGroup->SetTakesTouches(time == _showedAlpha);
    if (time == 0 && !IsShowed() && _disableOnFaded) Object().SetActive(false);
}

void UIKit::Transition::DescribeActions(Actions& actions) {
    actions("TurnOn", this, &Transition::TurnOn)("TurnOff", this, &Transition::TurnOff)("Toggle", this, &Transition::Toggle);
}

void UIKit::Transition::OnCreate() {
    _isOn = _baseTime >= 0.5f;
    Show(_baseTime);
}

}  // namespace Kestrane
