#include "Scripts/foundation/windows/TweenWindow.h"

#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/ports/ITutorialLevel.h"

namespace Kestrane {

void TweenWindow::Describe(Fields& fields) {
    fields("_scale", _scale)("_duration", _duration)("_delay", _delay)("_easeIn", _easeIn)("_easeOut", _easeOut);
    fields("_activeInTutorial", _activeInTutorial)("_state", _state)("_stateOnStart", _stateOnStart)("_canvasGroup", _canvasGroup);
}

void TweenWindow::DescribeActions(Actions& actions) {
    actions("Show", [this] { SetActive(true); })("Hide", [this] { SetActive(false); })("Toggle", this, &TweenWindow::Toggle);
}

void TweenWindow::Inject(Container& services) { services.Optional(_tutorialManager); }

void TweenWindow::OnCreate() {
    // A window that is created by its own first show stays shown.
    if (_stateOnStart != StateOnStart::None && !_isActive) SetActive(_stateOnStart == StateOnStart::Show, 0, true);
}

CanvasGroup& TweenWindow::Group() {
    if (!_canvasGroup) _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    return *_canvasGroup;
}

void TweenWindow::SetActive(bool value, float delay, bool immediately) {
    // A delayed show is on its way although the object is still inactive; asking again restarts it.
    if (value == _isActive && value == Object().IsActiveSelf()) return;
    _isActive = value;
    value ? OnShow() : OnHide();
    if (value != _isActive) return;  // The hook has turned the window back.

    _sequence.Kill();
    Group().SetTakesTouches(value);
    immediately ? TurnInstant(value) : TurnAnimated(value, delay);
}

void TweenWindow::SetActive(GameState state) {
    if (_state == GameState::None) return;
    const bool barred = !_activeInTutorial && _tutorialManager && _tutorialManager->IsTutorialLevel();
    SetActive(HasAny(state, _state) && !barred);
}

void TweenWindow::TurnInstant(bool on) {
    Group().SetAlpha(on ? 1 : 0);
    Group().Object().SetLocalScale(on ? Vec3{1} : HiddenScale());
    Object().SetActive(on);
}

void TweenWindow::TurnAnimated(bool on, float delay) {
    const Tween sequence = _sequence = Tween::Sequence(this).SetUnscaled();
    if (on && delay > 0) sequence.InsertCallback(delay, [this] { Appear(); });
    sequence.Insert(std::max(delay, 0.0f), UITween::Fade(Group(), on ? 1 : 0, _duration));
    sequence.Insert(std::max(delay, 0.0f), Tween::Scale(Group(), on ? Vec3{1} : HiddenScale(), _duration).SetEase(on ? _easeIn : _easeOut));
    if (!on) sequence.OnComplete([this] { Object().SetActive(false); });
    if (on && delay <= 0) Appear();
}

// A show that interrupts a hide goes on from where that had got to.
void TweenWindow::Appear() {
    if (Object().IsActiveSelf()) return;
    Group().SetAlpha(0);
    Group().Object().SetLocalScale(HiddenScale());
    Object().SetActive(true);
}

}  // namespace Kestrane
