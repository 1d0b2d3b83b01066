/*
 * Makes tweens and controls them through handles that hold only a weak pointer; the player that
 * `Launch` adds each step to is what plays it. Changes go through `With`, which applies them to
 * the live step at once and does nothing when it has ended. Putting a step into a sequence marks
 * it nested, and from then on the sequence moves it instead of the player.
 */
#include "Engine/scene/Tween.h"

#include "Engine/scene/TweenStep.h"

namespace Kestrane {

Tween Tween::Launch(Owner owner, float duration) {
    const auto step = std::make_shared<TweenStep>();
    step->owners.push_back(std::move(owner));
    step->duration = std::max(duration, 0.0f);
    step->bornFrame = Time::Frame();
    AppOwned<TweenPlayer>().Add(step);
    return Tween(step);
}

// Null for a step that is gone and also for one that is killed but still in the player's list,
// which is cleared only at the end of an update.
std::shared_ptr<TweenStep> Tween::Live() const {
    std::shared_ptr<TweenStep> step = _step.lock();
    return step && !step->killed ? step : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto step = Live()) change(*step);
    return *this;
}

Tween Tween::Custom(Owner owner, float duration, Starter start) {
    return Launch(std::move(owner), duration).SetEase(Ease::OutQuad).With([&](TweenStep& step) { step.start = std::move(start); });
}

Tween Tween::Delay(Owner owner, float seconds, Callback callback) {
    return Launch(std::move(owner), seconds).OnComplete(std::move(callback));
}

Tween Tween::Sequence(Owner owner) { return Launch(std::move(owner), 0); }

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](TweenStep& step) { step.ease = [ease, overshoot](float t) { return Evaluate(ease, t, overshoot); }; });
}

Tween Tween::SetEase(const Curve& curve) const {
    return curve.IsEmpty() ? *this : With([&](TweenStep& step) { step.ease = [curve](float t) { return curve.Evaluate(t); }; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenStep& step) { step.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenStep& step) {
        step.loops = count;
        step.loopType = type;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](TweenStep& step) { step.unscaled = unscaled; });
}

// Scales the delay too, since both run on one clock; 0 holds the tween still. Inside a sequence it
// has no effect, because a nested step's own clock is not advanced.
Tween Tween::SetSpeed(float factor) const {
    return With([&](TweenStep& step) { step.speed = std::max(factor, 0.0f); });
}

Tween Tween::From() const {
    return With([](TweenStep& step) { step.reversed = true; });
}

Tween Tween::LinkTo(Owner owner) const {
    return With([&](TweenStep& step) { step.owners.push_back(std::move(owner)); });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenStep& step) { step.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenStep& step) { step.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Callback callback) const {
    return With([&](TweenStep& step) { step.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenStep& step) { step.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const { return OnKill(Owner{}, std::move(callback)); }

Tween Tween::OnKill(Owner survivor, Callback callback) const {
    return With([&](TweenStep& step) {
        step.onKill = std::move(callback);
        step.onKillOwner = std::move(survivor);
    });
}

// The old end is stored before `Insert` moves it. Appending 0.3 s and then 0.5 s puts the second
// at 0.3 and the end at 0.8; a `Join` of 0.2 s then also lands at 0.3 and leaves the end alone.
Tween Tween::Append(const Tween& step) const {
    return With([&](TweenStep& sequence) { Insert(sequence.lastAppendAt = sequence.duration, step); });
}

Tween Tween::Join(const Tween& step) const {
    return With([&](TweenStep& sequence) { Insert(sequence.lastAppendAt, step); });
}

Tween Tween::Insert(float at, const Tween& step) const {
    return With([&](TweenStep& sequence) {
        const auto child = step.Live();
        // A step belongs to one sequence at most: a second insertion, or that of an ended step, is
        // ignored.
        if (!child || std::exchange(child->nested, true)) return;
        sequence.children.insert(std::ranges::upper_bound(sequence.children, at, {}, &TweenStep::Child::at), {at, child});
        // An endless step counts for one loop, or the sequence would have no end. The length is
        // read now, so later changes to the step do not stretch the sequence.
        const double length = std::isinf(child->Length()) ? child->delay + child->duration : child->Length();
        sequence.duration = std::max(sequence.duration, at + float(length));
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenStep& sequence) {
        sequence.lastAppendAt = sequence.duration;
        sequence.duration += std::max(seconds, 0.0f);
    });
}

Tween Tween::AppendCallback(Callback callback) const {
    return With([&](TweenStep& sequence) { InsertCallback(sequence.lastAppendAt = sequence.duration, std::move(callback)); });
}

// The callback is a step of zero length, which finishes as soon as the sequence reaches it. It
// takes the sequence's first owner, which `Launch` has put there.
Tween Tween::InsertCallback(float at, Callback callback) const {
    return With([&](TweenStep& sequence) { Insert(at, Delay(sequence.owners.front(), 0, std::move(callback))); });
}

bool Tween::IsActive() const {
    const auto step = Live();
    return step && step->OwnersAlive() && !step->IsFinished();
}

float Tween::Duration() const {
    const auto step = Live();
    return step ? float(step->Length()) : 0;
}

void Tween::Kill() const { With(std::mem_fn(&TweenStep::Kill)); }

void Tween::Complete() const {
    With([](TweenStep& step) {
        if (!std::isinf(step.Length())) step.Seek(step.Length());
        step.Kill();
    });
}

// `Reset` must come first, as a killed step can no longer be reached through `With`.
void Tween::Rewind() const { With(std::mem_fn(&TweenStep::Reset)).Kill(); }

// `OwnedBy` hands out a copy of the list, so callbacks may make or end tweens meanwhile. Nested
// steps are not in it; they go with their sequence.
void Tween::KillAll(const Owner& owner) {
    for (const auto& step : AppOwned<TweenPlayer>().OwnedBy(owner)) step->Kill();
}

void Tween::CompleteAll(const Owner& owner) {
    for (const auto& step : AppOwned<TweenPlayer>().OwnedBy(owner)) Tween(step).Complete();
}

Until Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

}  // namespace Kestrane
