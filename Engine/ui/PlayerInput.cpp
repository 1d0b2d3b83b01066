/*
 * Every frame each action sums its held keys into a vector and raises an event if that differs
 * from the last one. An action whose map is off is polled as though nothing were held, so it
 * cancels instead of sticking.
 */
#include "Engine/ui/PlayerInput.h"

namespace Kestrane {
namespace {

/// A key that went down and up within one frame counts for that frame.
float Held(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::IsHeld(key) || Input::WasPressed(key); }) ? 1 : 0;
}

}  // namespace

void InputAction::Describe(Fields& fields) {
    fields("keys", _keys)("up", _up)("down", _down)("left", _left)("right", _right)("scale", _scale);
}

void InputAction::Poll(bool listening) {
    const Vec2 direction(Held(_keys) + Held(_right) - Held(_left), Held(_up) - Held(_down));
    const Vec2 value = listening ? Normalized(direction) * _scale : Vec2(0);
    // The new value is stored before the event goes out, so its handlers read that one. Switching
    // straight from left to right performs again.
    if (std::exchange(_value, value) != value) ReadButton() ? OnPerformed() : OnCanceled();
}

InputAction& PlayerInput::Action(const std::string& name) {
    for (auto& [fullName, action] : _actions) {
        if (fullName == name) return *action;
    }
    throw std::out_of_range(fmt::format("{}: there is no input action \"{}\"", Object().Path(), name));
}

void PlayerInput::Update() {
    for (auto& [name, action] : _actions)
        action->Poll(_enabledMaps.contains(name.substr(0, name.find('/'))) && !Input::IsTextEntryActive());
}

}  // namespace Kestrane
