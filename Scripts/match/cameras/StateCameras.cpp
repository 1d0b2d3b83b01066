/*
 * Switches cameras by match state or by key and picks the side from which one follows its target.
 * The side is chosen on enabling and not updated while the target moves.
 */
#include "Scripts/match/cameras/StateCameras.h"

#include "Engine/scene/Scenes.h"
#include "Engine/ui/PlayerInput.h"

namespace Kestrane {
namespace {

constexpr float CutSeconds = 0.5f;  ///< For which a toggle turns blends into cuts.

}  // namespace

void GameStateCamera::SetActive(GameState state) {
    if (_state != GameState::None) Object().SetActive(HasAny(_state, state));
}

void CameraOnOpenSide::OnEnable() {
    VirtualCamera& camera = *GetComponent<VirtualCamera>();
    // A target at x 3 turns an offset of 2 into -2; one at x -3 keeps it at 2.
    if (camera.follow) camera.followOffset.x = std::abs(camera.followOffset.x) * -Sign(camera.follow->Position().x);
}

void ActionCamera::OnCreate() {
    _brain = FindInScenes<CameraBrain>(Inactive::Include);
    _defaultBlend = _brain->defaultBlend;
    PlayerInputExtensions::Bind(FindInScenes<PlayerInput>(Inactive::Include)->Action("Player/ActionCamera"), this, _toggleEvents);
    _toggleEvents.OnPressed.Subscribe(this, &ActionCamera::Toggle);
}

void ActionCamera::Toggle() {
    _brain->defaultBlend.duration = 0;
    // Restores the blend saved at creation, so a second toggle within the delay cannot save the
    // zero duration.
    Tween::Delay(this, CutSeconds, [this] { _brain->defaultBlend = _defaultBlend; });
    _camera->SetActive(!_camera->IsActiveSelf());
}

}  // namespace Kestrane
