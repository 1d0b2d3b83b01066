#pragma once

#include "Engine/core/Event.h"
#include "Engine/core/Math.h"

namespace Kestrane {

class InputAction;

/// Turns a direction's changing value into presses and releases.
class StickEvents {
public:
    Event<Vec2> OnUpdated;  ///< After `OnPressed` or `OnReleased`.
    Event<> OnPressed, OnReleased;

    void SetValue(Vec2 value);

private:
    Vec2 _value{0};
};

class ButtonEvents {
public:
    Event<bool> OnUpdated;  ///< Before `OnPressed` or `OnReleased`.
    Event<> OnPressed, OnReleased;

    void SetValue(bool pressed);
};

/// Each forwards every change of an action to a target that `owner` holds.
namespace PlayerInputExtensions {

void Bind(InputAction& action, const Owner& owner, StickEvents& target);
void Bind(InputAction& action, const Owner& owner, ButtonEvents& target);
void Bind(InputAction& action, const Owner& owner, Event<bool>& target);
void Bind(InputAction& action, const Owner& owner, Event<float>& target);
void Bind(InputAction& action, const Owner& owner, Event<Vec2>& target);

}  // namespace PlayerInputExtensions

}  // namespace Kestrane
