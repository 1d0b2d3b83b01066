#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine/platform/Input.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

/// Something that the player does with keys: a button (`keys`), or a direction (`up`, `down`, `left`, `right`).
class InputAction {
public:
    Event<> OnPerformed;  ///< The value changed and is not zero.
    Event<> OnCanceled;   ///< It returned to zero.

    void Describe(Fields& fields);

    Vec2 ReadVector() const { return _value; }
    float ReadFloat() const { return glm::length(_value); }
    bool ReadButton() const { return _value != Vec2(0); }

    /// Reads the keys, or takes them all as released when it is not `listening`.
    void Poll(bool listening);

private:
    std::vector<Key> _keys, _up, _down, _left, _right;
    float _scale = 1;  ///< The length of the value while keys are held.
    Vec2 _value{0};
};

/// Named input actions: `"actions": {"Player/Move": {"left": ["A"], "right": ["D"]}, "Player/ActionCamera": {"keys": ["C"]}}`.
/// The part of a name before the slash is its map. An action reports only while its map is enabled and no text is being typed.
class PlayerInput : public Component {
public:
    void Describe(Fields& fields) override { fields("actions", _actions); }
    int ExecutionOrder() const override { return -50; }

    /// Throws when there is none of that full name.
    InputAction& Action(const std::string& name);
    void EnableMap(std::string map) { _enabledMaps.insert(std::move(map)); }

private:
    void Update() override;

    OrderedMap<std::string, std::unique_ptr<InputAction>> _actions;
    std::set<std::string> _enabledMaps;
};

}  // namespace Kestrane
