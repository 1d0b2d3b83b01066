/*
 * Plays the delay, the closing wipe, the turn change and the opening wipe as one tween sequence,
 * with a flag that remembers whether this pass closed the wipe.
 */
#include "Scripts/match/flow/TurnPass.h"

#include "Scripts/foundation/startup/LoadingTransition.h"

namespace Kestrane {
namespace {

constexpr float ClosingSeconds = 0.5f;
constexpr float SettlingSeconds = 0.25f;

}  // namespace

void TurnPass::Start(float delay, Tween::Callback changeTurn) {
    Stop();
    _transitionSequence = Tween::Sequence(_host)
                              .AppendInterval(delay)
                              .AppendCallback([this] { SetWipeClosed(true); })
                              .AppendInterval(ClosingSeconds)
                              .AppendCallback(std::move(changeTurn))
                              .AppendInterval(SettlingSeconds)
                              .AppendCallback([this] { SetWipeClosed(false); });
}

void TurnPass::Stop() {
    // Killed before the wipe opens, so that no pending step can close it again; a changeTurn that
    // has not run yet is dropped.
    _transitionSequence.Kill();
    SetWipeClosed(false);
}

void TurnPass::SetWipeClosed(bool closed) {
    // Acts only on a change, so Stop without a closed wipe never calls Hide.
    if (std::exchange(_wipeClosed, closed) == closed) return;
    closed ? LoadingTransition::Show() : LoadingTransition::Hide();
}

}  // namespace Kestrane
