#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/match/input/InputEvents.h"

namespace Kestrane {

/// Where the touch controls and the keys meet the player's body and rifle. It sits beside the `PlayerInput`.
class InputManager : public Component {
public:
    Event<> OnPressed, OnReleased;
    Event<Vec2> OnMoved;  ///< -1..1 on each axis: sideways, and from prone up to standing.
    Event<> OnMoveReleased;
    Event<Vec2> OnLook;  ///< Canvas units moved in this frame.
    Event<> OnLookReleased;

    void Move(Vec2 move) { OnMoved(move); }
    void MoveRelease() { OnMoveReleased(); }
    void Look(Vec2 delta) { OnLook(delta); }
    void LookRelease() { OnLookReleased(); }
    void Press() { OnPressed(); }
    void Release() { OnReleased(); }

private:
    void OnCreate() override;
    void MoveByKeys(Vec2 keys);

    StickEvents _moveEvents, _lookEvents;
    float _keyStance = 1;  ///< The stick height that the up and down keys have stepped to.
    float _verticalKey = 0;
};

}  // namespace Kestrane
