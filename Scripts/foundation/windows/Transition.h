// Views that move a value between 0 (off) and 1 (on) along a curve, for scenes to drive by events.
#pragma once

#include "Engine/core/Curve.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

class CanvasGroup;

KESTRANE_ENUM(TimeMode, Normal, Fixed, Unscaled);

/// What both kinds of transition are made of.
class TransitionBase : public Component {
public:
    void Describe(Fields& fields) override;

    float Duration() const { return _duration; }
    bool IsOn() const { return _isOn; }

protected:
    TransitionBase(float duration, TimeMode timeMode) : _duration(duration), _timeMode(timeMode) {}

    virtual void OnTurnOn() {}
    virtual void OnTurnOff() {}
    virtual void OnTimeUpdate(float) {}

    /// Sets the logical state and calls its hook when it changes.
    void Switch(bool on);
    /// Shows the curve at `input`; while off, the curve is mirrored, so that leaving looks like arriving.
    void Show(float input);
    /// Switches, and moves the input from `from` to its end at the full duration's pace.
    void StartMoving(bool on, float from);

    float _duration;      ///< Seconds.
    float _baseTime = 0;  ///< The input on creation; on from 0.5.
    bool _isOn = false;
    float _time = 0, _t = 0;  ///< The curve's latest output and input.
    RoutineHandle _moving;

private:
    Routine Move(float from, float to);
    float Now() const;

    TimeMode _timeMode;
    Curve _curve = Curve::Linear({{0, 0}, {1, 1}});
};

class Transition : public TransitionBase {
public:
    Transition() : TransitionBase(0.3f, TimeMode::Unscaled) {}

    void DescribeActions(Actions& actions) override;

    /// At once when `now`, or when the object is inactive.
    virtual void TurnOn(bool now) { Turn(true, now); }
    virtual void TurnOff(bool now) { Turn(false, now); }
    void Turn(bool value) { value ? TurnOn(false) : TurnOff(false); }
    void Toggle() { Turn(!IsOn()); }
    virtual void SetTime(float value) { Show(value); }
    void SetDuration(float seconds) { _duration = seconds; }
    /// Whether activating the object would make it show.
    bool ActiveInHierarchy() const { return !Object().Parent() || Object().Parent()->IsActiveInHierarchy(); }

protected:
    void OnCreate() override;

    bool _transitionInited = false;

private:
    void Turn(bool on, bool now);
};

/// A transition of a group's opacity. The group takes touches only when fully shown.
class Fade : public Transition {
public:
    void Describe(Fields& fields) override;

    void TurnOn(bool now) override;
    void TurnOff(bool now) override;
    bool IsShowed() const { return _isOn; }

protected:
    void OnTimeUpdate(float time) override;

private:
    float _hiddenAlpha = 0, _showedAlpha = 1;
    bool _disableOnFaded = true;
    Ref<CanvasGroup> _canvasGroup;
};

namespace UIKit {

/// The plain variant, which always animates. Templates know it as "UIKitTransition".
class Transition : public TransitionBase {
public:
    Transition() : TransitionBase(0, TimeMode::Normal) {}

    void DescribeActions(Actions& actions) override;

    void TurnOn() { StartMoving(true, _t); }
    void TurnOff() { StartMoving(false, _t); }
    void Toggle() { StartMoving(!IsOn(), _t); }

protected:
    void OnCreate() override;
};

}  // namespace UIKit

struct UIKitTransition : UIKit::Transition {};

}  // namespace Kestrane
