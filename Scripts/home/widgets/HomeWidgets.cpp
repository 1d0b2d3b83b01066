/*
 * Small home screen widgets that turn a value into a look: a tiled progress bar, a two-way image
 * switch, a sliding panel, a rotation lock and an animated toggle. The moving ones keep their
 * running tween and kill it before starting another, so two tweens never pull at the same object.
 */
#include "Scripts/home/widgets/HomeWidgets.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/UITween.h"

namespace Kestrane {

void SegmentedProgressBar::Describe(Fields& fields) { fields("trackRect", _trackRect)("fillRect", _fillRect)("tileWidth", _tileWidth); }

void SegmentedProgressBar::OnCreate() {
    // The number of tiles depends on the track's width, so a resize lays out the last progress
    // again.
    RectTransform::Of(Object()).OnSizeChanged.Subscribe(this, [this] { SetProgress(_lastProgress); });
}

void SegmentedProgressBar::SetProgress(float progress01) {
    _lastProgress = progress01;
    const int tiles = std::max(FloorToInt(_trackRect->Width() / _tileWidth), 0);
    // Only whole tiles are shown, and any progress above 0 shows at least one. A track 100 wide
    // with tiles of 12 has 8 tiles: 0.05 fills 1 and 0.5 fills 4, a width of 48.
    const int filled = std::min(std::max(FloorToInt(float(tiles) * progress01), progress01 > 0 ? 1 : 0), tiles);
    _fillRect->SetWidth(_tileWidth * float(filled));
}

void ImageToggle::SetActive(bool value) {
    _isActive = value;
    // Exactly one of the two objects is shown; the first stands for true.
    _objects[0]->SetActive(value);
    _objects[1]->SetActive(!value);
}

void TweenTranslate::Describe(Fields& fields) {
    fields("_ease", _ease)("_duration", _duration)("_startPosition", _startPosition)("_targetPosition", _targetPosition);
}

void TweenTranslate::DescribeActions(Actions& actions) {
    actions("SetActive", [this](bool value) { SetActive(value); })("Toggle", this, &TweenTranslate::Toggle);
}

void TweenTranslate::SetActive(bool value, float delay) {
    // Asking for the current state again returns early, so a running slide isn't restarted.
    if (std::exchange(_isActive, value) == value) return;
    _sequence.Kill();
    _sequence = UITween::AnchoredPosition(RectTransform::Of(Object()), value ? _targetPosition : _startPosition, _duration);
    _sequence.SetEase(_ease).SetDelay(std::max(delay, 0.0f)).SetUnscaled();
}

void UIRotationFixer::LateUpdate() {
    for (const Ref<SceneObject>& target : _targets) target->SetRotation(_fixedRotation);
}

void SmoothHapticToggle::Describe(Fields& fields) {
    HapticToggle::Describe(fields);
    fields("m_handle", _handle)("m_fill", _fill)("m_icon", _icon)("m_transitionDuration", _transitionDuration);
    fields("m_handlePositionTransition", _handlePositionTransition)("m_offHandlePosition", _off.handlePosition)("m_onHandlePosition",
                                                                                                                _on.handlePosition);
    fields("m_handleColorTransition", _handleColorTransition)("m_offHandleColor", _off.handleColor)("m_onHandleColor", _on.handleColor);
    fields("m_offFillSize", _off.fillSize)("m_onFillSize", _on.fillSize);
}

void SmoothHapticToggle::OnCreate() {
    HapticToggle::OnCreate();
    OnValueChanged.Subscribe(this, [this](bool value) { MoveHandle(value, true); });
}

void SmoothHapticToggle::OnEnable() {
    HapticToggle::OnEnable();
    // Jumps to the current value, so showing the toggle plays no animation.
    MoveHandle(IsOn(), false);
}

void SmoothHapticToggle::SetValue(bool value) {
    // Raises no OnValueChanged, which would start the animated move.
    SetOnWithoutNotify(value);
    MoveHandle(value, false);
}

void SmoothHapticToggle::MoveHandle(bool value, bool animated) {
    const Look& look = value ? _on : _off;
    if (_icon) _icon->SetActive(value);
    _moving.Kill();
    _moving = Tween::Sequence(this).SetUnscaled();
    if (_handlePositionTransition)
        _moving.Insert(0, UITween::AnchoredPosition(_handle->Rectangle(), look.handlePosition, _transitionDuration));
    if (_handleColorTransition) _moving.Insert(0, UITween::Tint(*_handle, look.handleColor, _transitionDuration));
    if (_fill) _moving.Insert(0, UITween::Size(_fill->Rectangle(), look.fillSize, _transitionDuration));
    // The instant move completes the same sequence, so both ways end in the same look.
    if (!animated) _moving.Complete();
}

}  // namespace Kestrane
