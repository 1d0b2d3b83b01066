/*
 * Drives the wipe by a single state, which SetState turns into the scope's scale and the final
 * layer's alpha. The static calls find the wipe through an app-owned slot filled in OnCreate, stop
 * its tween, aim the scope and animate from the current state, so the scale carries on without a
 * jump.
 */
#include "Scripts/foundation/startup/LoadingTransition.h"

#include "Engine/render/Camera.h"

namespace Kestrane {
namespace {

constexpr float ClosedScale = 0.02f;
constexpr float OpenScaleGain = 5;
constexpr float FinalLayerStart = 0.99f;  ///< The state from which the final layer fades in.

struct LiveTransition {
    Ref<LoadingTransition> instance;
};

}  // namespace

void LoadingTransition::OnCreate() {
    AppOwned<LiveTransition>().instance = this;
    SetState(0);
}

void LoadingTransition::Show() { Run(std::nullopt, 1, Ease::OutQuad); }
void LoadingTransition::Show(Vec3 point) { Run(point, 1, Ease::OutQuad); }
void LoadingTransition::Hide() { Run(std::nullopt, 0, Ease::InOutSine); }
void LoadingTransition::Hide(Vec3 point) { Run(point, 0, Ease::InOutSine); }

void LoadingTransition::ShowInstant() {
    if (const auto wipe = Aim(std::nullopt)) wipe->SetState(1);
}

Ref<LoadingTransition> LoadingTransition::Aim(std::optional<Vec3> point) {
    const Ref<LoadingTransition> wipe = AppOwned<LiveTransition>().instance;
    if (!wipe) return nullptr;
    wipe->_tween.Kill();
    // Centred first, so an earlier point does not linger when none is given or there is no main
    // camera.
    wipe->_scope->SetAnchoredPosition(Vec2(0));
    if (point && Camera::Main()) wipe->_scope->Object().SetPosition({Vec2(Camera::Main()->WorldToScreenPoint(*point)), 0});
    return wipe;
}

void LoadingTransition::Run(std::optional<Vec3> point, float state, Ease ease) {
    const Ref<LoadingTransition> wipe = Aim(point);
    if (!wipe) return;
    // Only a move towards closed is heard; Show on a fully closed wipe stays silent.
    if (state > wipe->_currentState) PlaySound(wipe->_closeSound);
    wipe->_tween =
        Tween::Value(wipe, wipe->_currentState, state, wipe->_duration, [wipe](float now) { wipe->SetState(now); }).SetEase(ease);
}

void LoadingTransition::SetState(float state) {
    _currentState = state;
    _scope->Object().SetActive(state > 0);
    // State 0 gives a scale of 5.02, 0.5 gives 2.52 and 1 gives 0.02.
    _scope->Object().SetLocalScale(ClosedScale + OpenScaleGain * Clamp01(1 - state));
    _finalCanvasGroup->SetAlpha(InverseLerp(FinalLayerStart, 1, state));
}

}  // namespace Kestrane
