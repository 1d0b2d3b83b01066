/*
 * Gives the layer-filtered trigger a model that animates and a delay before it fires. In both
 * timed triggers an entry starts a routine that waits and then raises the enter event, and a
 * departure can stop that routine early. The progress bar runs on its own tween, given the same
 * duration as the routine's wait so that the two end together.
 */
#include "Scripts/foundation/triggers/TimedTriggers.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/motion/IdleAnimator.h"

namespace Kestrane {

void ProgressUI::Describe(Fields& fields) { fields("fullBar", _fullBar); }

void ProgressUI::SetProgress(float progress) {
    _filling.Kill();
    _fullBar->SetFillAmount(progress);
}

void ProgressUI::SetProgress(float progress, float duration, Ease fillEase) {
    // A fill still running would go on writing the bar alongside the new one.
    _filling.Kill();
    _filling = UITween::Fill(*_fullBar, progress, duration).SetEase(fillEase);
}

void AnimatedTrigger::Describe(Fields& fields) {
    InteractionTrigger::Describe(fields);
    fields("mainModel", _mainModel)("bounceModel", _bounceModel)("idleAnimators", _idleAnimators);
    fields("showHideDuration", _showHideDuration)("showEase", _showEase)("hideEase", _hideEase);
    fields("punchPower", _punchPower)("punchDuration", _punchDuration)("punchVibrato", _punchVibrato);
}

void AnimatedTrigger::SetShown(bool shown) {
    // Stores the new state and stops if it is the old one, so repeated calls don't restart the
    // animation. As `_isShown` begins true, a first `Show` does nothing.
    if (std::exchange(_isShown, shown) == shown) return;
    Tween::CompleteAll(_mainModel);
    Tween::Scale(_mainModel, shown ? 1.0f : 0.0f, _showHideDuration).SetEase(shown ? _showEase : _hideEase);
}

void AnimatedTrigger::Bounce() {
    // A punch swings around the scale it starts from, so the previous one is finished first to
    // bring the model back to rest.
    Tween::CompleteAll(_bounceModel);
    Tween::PunchScale(_bounceModel, _punchPower, _punchDuration, _punchVibrato);
}

void AnimatedTrigger::TurnIdle(bool on) {
    for (const Ref<IdleAnimator>& animator : _idleAnimators) on ? animator->Play() : animator->Stop();
}

void AdvancedTrigger::Describe(Fields& fields) {
    AnimatedTrigger::Describe(fields);
    fields("triggerDelay", _triggerDelay)("doBounceOnTriggered", _doBounceOnTriggered);
}

void AdvancedTrigger::Entered(Collider& other) {
    // The reference stays set after firing, which keeps the trigger from firing again until `Left`
    // clears it.
    if (_enteredCollider) return;
    _enteredCollider = &other;
    _waiting.Stop();
    _waiting = StartRoutine(FireAfterDelay());
}

Routine AdvancedTrigger::FireAfterDelay() {
    co_await Seconds{_triggerDelay};
    if (_doBounceOnTriggered) Bounce();
    // The collider may have been destroyed during the wait; the bounce still plays, but no event
    // is raised.
    if (_enteredCollider) InvokeOnEnter(*_enteredCollider);
}

void AdvancedTrigger::Left(Collider& other) {
    _waiting.Stop();
    // Raised even if the wait was cut short, so listeners can get an exit with no enter before it.
    InvokeOnExit(other);
    _enteredCollider = nullptr;
}

void DelayedTrigger::Describe(Fields& fields) {
    AnimatedTrigger::Describe(fields);
    fields("progressUI", _progressUI)("triggerDuration", _triggerDuration)("fillEase", _fillEase);
    fields("drainDuration", _drainDuration)("drainEase", _drainEase);
}

void DelayedTrigger::Show() {
    // Must come before the base call, after which `IsShown` is true.
    if (!IsShown()) _progressUI->SetProgress(0);
    AnimatedTrigger::Show();
}

void DelayedTrigger::Entered(Collider& other) {
    if (_filling.IsRunning()) return;
    ++_interactors;
    _filling = StartRoutine(Fill(&other));
}

Routine DelayedTrigger::Fill(Ref<Collider> interactor) {
    // Empties the bar at once, ending any drain still under way, so that the fill starts from 0.
    _progressUI->SetProgress(0);
    _progressUI->SetProgress(1, _triggerDuration, _fillEase);
    co_await Seconds{_triggerDuration};
    Bounce();
    // Cleared before the event, so that a listener leading back to `Entered` or `Left` finds no
    // fill running.
    _filling = {};
    if (interactor) InvokeOnEnter(*interactor);
}

void DelayedTrigger::Left(Collider& other) {
    _interactors = std::max(_interactors - 1, 0);
    // The bar drains just when a fill is interrupted; once full, it stays so until the next fill
    // or until a hidden trigger is shown.
    if (_interactors == 0 && _filling.IsRunning()) {
        _filling.Stop();
        _progressUI->SetProgress(0, _drainDuration, _drainEase);
    }
    InvokeOnExit(other);
}

}  // namespace Kestrane
