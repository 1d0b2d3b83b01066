/*
 * Plays the steps: once a frame the player advances the clock of each step outside a sequence and
 * calls `Seek`. That turns the time into a loop and a place in it, runs the callbacks, and has
 * `Show` set the value or pass the time on to the children, which are sought the same way. A
 * `_position` below zero means not begun. Callbacks may end a step midway, hence the repeated
 * `Stopped` checks.
 */
#include "Engine/scene/TweenStep.h"

#include <ranges>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Frame.h"

namespace Kestrane {
namespace {

/// Seconds. Frame times and durations are floats, so sixty frames of 1/60 s may fall this much short of one second.
constexpr double Tolerance = 1e-5;

}  // namespace

bool TweenStep::OwnersAlive() const { return std::ranges::all_of(owners, &Owner::IsAlive); }

// An endless step without duration counts as one pass, so `Seek` finds it finished and does not
// divide by zero.
double TweenStep::Length() const { return loops < 0 && duration > 0 ? Infinity : delay + double(duration) * std::max(loops, 1); }

void TweenStep::Seek(double time) {
    if (Stopped()) return;
    if (time + Tolerance < delay) return Reset();

    const double end = Length() - delay;
    const double position = time - delay + Tolerance >= end ? end : std::max(time - delay, 0.0);
    // Keeps a finished step in a running sequence from calling back again.
    if (position == _position) return;
    const bool forward = position > _position;
    if (_position < 0) Begin();
    _position = position;

    const bool finished = position == end;
    // At the very end the division would give one loop too many. Jumping from 0.4 to 2.5 with 1 s
    // loops first finishes loops 0 and 1, so no `onLoop` is skipped.
    const int loop = finished ? std::max(loops, 1) - 1 : int(position / duration);
    while (_loopsDone < loop && !killed) FinishLoop();
    _loopsDone = loop;
    Show(loop, finished ? duration : position - double(loop) * duration);
    Call(onUpdate);
    if (finished && forward) {
        Call(onLoop);
        Call(onComplete);
    }
}

void TweenStep::Reset() {
    if (_position < 0 || Stopped()) return;
    _position = -1;
    _childTime = 0;
    _loopsDone = 0;
    if (_apply) Guarded([&] { _apply(reversed ? 1 : 0); });
    // Last to first, so when two steps move one value, the earlier one restores it last.
    for (const Child& child : children | std::views::reverse) child.step->Reset();
}

void TweenStep::Kill() {
    if (std::exchange(killed, true)) return;
    for (const Child& child : children) child.step->Kill();
    if (onKill && (onKillOwner == Owner{} ? OwnersAlive() : onKillOwner.IsAlive())) Guarded(onKill);
}

void TweenStep::Call(const Tween::Callback& callback) {
    if (callback && !Stopped()) Guarded(callback);
}

void TweenStep::Begin() {
    Call(onStart);
    // Start values are read once; a replay after `Reset` calls `onStart` again but keeps them.
    if (!std::exchange(_begun, true) && start && !Stopped()) Guarded([&] { _apply = start(); });
}

void TweenStep::FinishLoop() {
    Show(_loopsDone++, duration);
    Call(onLoop);
    // A yoyo leaves the children at their end, for the next loop to walk them back.
    if (loopType == LoopType::Yoyo) return;
    _childTime = 0;
    for (const Child& child : children | std::views::reverse) child.step->Reset();
}

void TweenStep::Show(int loop, double secondsIntoLoop) {
    if (Stopped()) return;
    // Mirrored before easing, so the way back retraces the way out.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) secondsIntoLoop = duration - secondsIntoLoop;
    const float linear = duration > 0 ? float(secondsIntoLoop / duration) : 1;
    float progress = ease ? ease(linear) : linear;
    if (!children.empty()) return SeekChildren(ease ? progress * duration : secondsIntoLoop);
    if (!_apply) return;

    if (loopType == LoopType::Incremental) progress += float(loop);
    try {
        _apply(reversed ? 1 - progress : progress);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        Kill();  // It would fail again on every frame.
    }
}

void TweenStep::SeekChildren(double time) {
    const bool forward = time >= std::exchange(_childTime, time);
    for (size_t i = 0; i < children.size() && !Stopped(); ++i) {
        const Child child = children[forward ? i : children.size() - 1 - i];  // A copy: a callback may add steps.
        child.step->Seek(time - child.at);
    }
}

TweenPlayer::TweenPlayer() { OnPhase(Phase::Tweens).Subscribe(this, &TweenPlayer::Update); }

void TweenPlayer::Update() {
    // By index, and with a copy of the pointer, because callbacks may make tweens and so grow the
    // list.
    for (size_t i = 0; i < _steps.size(); ++i) {
        const std::shared_ptr<TweenStep> step = _steps[i];
        // Time counts from the end of the frame that made the step, so a wait never ends early; start values show at once.
        const bool newborn = step->bornFrame == Time::Frame();
        if (step->killed || step->nested || (newborn && step->Length() == 0)) continue;
        if (!newborn) step->clock += (step->unscaled ? Time::UnscaledDelta() : Time::Delta()) * step->speed;
        step->Seek(step->clock);
        if (step->IsFinished()) step->Kill();
    }
    // Nested steps leave the list here; their sequence keeps them alive.
    std::erase_if(_steps, [](const auto& step) { return step->killed || step->nested; });
}

std::vector<std::shared_ptr<TweenStep>> TweenPlayer::OwnedBy(const Owner& owner) const {
    std::vector<std::shared_ptr<TweenStep>> owned;
    for (const auto& step : _steps) {
        if (!step->killed && !step->nested && std::ranges::find(step->owners, owner) != step->owners.end()) owned.push_back(step);
    }
    return owned;
}

}  // namespace Kestrane
