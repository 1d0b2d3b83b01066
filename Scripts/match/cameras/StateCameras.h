#pragma once

#include "Engine/animation/CameraBrain.h"
#include "Engine/scene/Tween.h"
#include "Scripts/foundation/types/GameState.h"
#include "Scripts/match/input/InputEvents.h"

namespace Kestrane {

/// Makes its object, a camera or the controls that go with one, active in some states of the match only.
class GameStateCamera : public Component {
public:
    void Describe(Fields& fields) override { fields("_state", _state); }
    void SetActive(GameState state);

private:
    GameState _state = GameState::None;  ///< A mask; with none, the object is never switched.
};

/// Keeps the following camera beside it on the side of its target that has the middle of the level, where no scenery is in the way.
class CameraOnOpenSide : public Component {
    void OnEnable() override;
};

/// An extra point of view that a key switches on and off, with a cut.
class ActionCamera : public Component {
public:
    void Describe(Fields& fields) override { fields("_camera", _camera); }

private:
    void OnCreate() override;
    void Toggle();

    Ref<SceneObject> _camera;

    Ref<CameraBrain> _brain;
    CameraBlendSettings _defaultBlend;
    ButtonEvents _toggleEvents;
};

}  // namespace Kestrane
