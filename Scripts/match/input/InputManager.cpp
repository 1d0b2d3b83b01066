#include "Scripts/match/input/InputManager.h"

#include "Engine/ui/PlayerInput.h"

namespace Kestrane {

void InputManager::OnCreate() {
    PlayerInput& input = *GetComponent<PlayerInput>();
    input.EnableMap("Player");
    PlayerInputExtensions::Bind(input.Action("Player/Move"), this, _moveEvents);
    PlayerInputExtensions::Bind(input.Action("Player/Look"), this, _lookEvents);
    _moveEvents.OnUpdated.Subscribe(this, &InputManager::MoveByKeys);
    _moveEvents.OnReleased.Subscribe(this, &InputManager::MoveRelease);
    _lookEvents.OnUpdated.Subscribe(this, &InputManager::Look);
    _lookEvents.OnReleased.Subscribe(this, &InputManager::LookRelease);
}

// Keys cannot rest half-way as a thumb does, so each press of up or down steps between standing, crouching and prone.
void InputManager::MoveByKeys(Vec2 keys) {
    const Vec2 held = glm::sign(keys);
    if (std::exchange(_verticalKey, held.y) != held.y) _keyStance = Clamp(_keyStance + held.y, -1, 1);
    if (held != Vec2(0)) Move({held.x, _keyStance});
}

}  // namespace Kestrane
