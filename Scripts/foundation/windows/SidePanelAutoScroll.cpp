/*
 * Scrolls an overflowing list from end to end while nobody handles it. Each update either drops
 * the current move or carries on: it counts down `_waitLeft`, starts a move when that runs out,
 * and advances it. The timing is unscaled, so it does not follow the game's time scale.
 */
#include "Scripts/foundation/windows/SidePanelAutoScroll.h"

#include "Engine/platform/Input.h"
#include "Engine/ui/ScrollView.h"

namespace Kestrane {

void SidePanelScrollConfig::DescribeValues(Fields& fields) {
    fields("autoScrollEnabled", autoScrollEnabled)("autoScrollDuration", autoScrollDuration);
    fields("autoScrollWait", autoScrollWait)("resumeCooldown", resumeCooldown);
}

void SidePanelAutoScroll::OnCreate() { _scrollRect = GetComponent<ScrollView>(); }

void SidePanelAutoScroll::OnEnable() {
    _move.reset();
    _waitLeft = _config->autoScrollWait;
}

bool SidePanelAutoScroll::IsHandled() const {
    RectTransform& viewport = _scrollRect->Viewport();
    const auto isOnList = [&](const Touch& touch) { return viewport.ContainsScreenPoint(touch.position); };
    return _scrollRect->IsDragging() || std::ranges::any_of(Input::Fingers(), isOnList) ||
           std::ranges::any_of(Input::Touches(), isOnList) ||
           (Input::Wheel() != Vec2{0} && viewport.ContainsScreenPoint(Input::PointerPosition()));
}

void SidePanelAutoScroll::Update() {
    if (IsHandled()) {
        // After handling, the cooldown takes the place of the wait, so scrolling resumes as soon
        // as it ends.
        _waitLeft = 0;
        _pausedUntil = Time::UnscaledNow() + _config->resumeCooldown;
    }
    const bool overflows = _scrollRect->Content().Height() > _scrollRect->Viewport().Height() + 1;
    // A dropped move is not resumed; a new one is planned from wherever the list then stands.
    if (!_config->autoScrollEnabled || !overflows || IsHandled() || Time::UnscaledNow() < _pausedUntil) return _move.reset();

    if (!_move && (_waitLeft -= Time::UnscaledDelta()) <= 0) StartMove();
    if (_move) Advance();
}

void SidePanelAutoScroll::StartMove() {
    _scrollRect->StopMovement();
    // Heads for the farther end. From 0.75 it goes to 0 in three quarters of the full duration,
    // which keeps the average speed the same for shorter ways.
    const float from = Clamp01(_scrollRect->VerticalNormalizedPosition()), to = from > 0.5f ? 0 : 1;
    _move = Move{from, to, _config->autoScrollDuration * std::abs(to - from)};
}

void SidePanelAutoScroll::Advance() {
    _move->time += Time::UnscaledDelta();
    // A duration of zero jumps straight to the end instead of dividing by it.
    const float progress = _move->duration > 0 ? Clamp01(_move->time / _move->duration) : 1;
    _scrollRect->SetVerticalNormalizedPosition(Lerp(_move->from, _move->to, SmoothStep(progress)));
    if (progress < 1) return;
    _move.reset();
    _waitLeft = _config->autoScrollWait;
}

}  // namespace Kestrane
