/*
 * Carries input actions to event targets. Each Bind subscribes one callback that reads the
 * action's current value and hands it on, and the two SetValue methods split that value into
 * updates, presses and releases.
 */
#include "Scripts/match/input/InputEvents.h"

#include "Engine/ui/PlayerInput.h"

namespace Kestrane {
namespace {

bool IsZero(Vec2 value) { return Approximately(glm::length(value), 0); }

// Cancelling is forwarded as well, because that is how a control reports its return to rest.
void OnChange(InputAction& action, const Owner& owner, const std::function<void()>& forward) {
    action.OnPerformed.Subscribe(owner, forward);
    action.OnCanceled.Subscribe(owner, forward);
}

}  // namespace

// From (0, 0), a value of (0.4, 0) raises OnPressed, a following (0.9, 0) raises only OnUpdated,
// and (0, 0) raises OnReleased.
void StickEvents::SetValue(Vec2 value) {
    if (IsZero(value) != IsZero(_value)) IsZero(value) ? OnReleased() : OnPressed();
    _value = value;
    OnUpdated(value);
}

void ButtonEvents::SetValue(bool pressed) {
    OnUpdated(pressed);
    pressed ? OnPressed() : OnReleased();
}

// The callback holds references to the action and the target, so both must outlive the
// subscription.
void PlayerInputExtensions::Bind(InputAction& action, const Owner& owner, StickEvents& target) {
    OnChange(action, owner, [&] { target.SetValue(action.ReadVector()); });
}

void PlayerInputExtensions::Bind(InputAction& action, const Owner& owner, ButtonEvents& target) {
    OnChange(action, owner, [&] { target.SetValue(action.ReadButton()); });
}

void PlayerInputExtensions::Bind(InputAction& action, const Owner& owner, Event<bool>& target) {
    OnChange(action, owner, [&] { target(action.ReadButton()); });
}

void PlayerInputExtensions::Bind(InputAction& action, const Owner& owner, Event<float>& target) {
    OnChange(action, owner, [&] { target(action.ReadFloat()); });
}

void PlayerInputExtensions::Bind(InputAction& action, const Owner& owner, Event<Vec2>& target) {
    OnChange(action, owner, [&] { target(action.ReadVector()); });
}

}  // namespace Kestrane
