/*
 * Moves a tab bar button between its looks and plays short punches on its icon. SetSelected picks
 * a Look and rebuilds _selectionSequence from it, while the two punch animations share
 * _punchSequence, so that a new punch first ends the one before it. Both sequences write the
 * icon's scale.
 */
#include "Scripts/foundation/windows/TabButton.h"

#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/foundation/widgets/NotificationDisplay.h"

namespace Kestrane {
namespace {

constexpr float SelectSeconds = 0.25f;

}  // namespace

void TabButton::Describe(Fields& fields) {
    fields("Button", _button)("NotificationDisplay", _notificationDisplay)("selector", _selector);
    fields("upperBorder", _upperBorder)("upperBorderDeselectColor", _upperBorderDeselectColor)("upperBorderSelectColor",
                                                                                               _upperBorderSelectColor);
    fields("icon", _icon)("iconHeightOnFocus", _iconHeightOnFocus)("iconHeightOnUnfocus", _iconHeightOnUnfocus);
    fields("iconSelectColor", _selected.iconColor)("iconDeselectColor", _unselected.iconColor)("iconLockedColor", _locked.iconColor);
    fields("iconSelectedScale", _selected.iconScale)("iconDeselectedScale", _unselected.iconScale)("iconLockedScale", _locked.iconScale);
    fields("title", _title)("scaleModel", _scaleModel)("innerModel", _innerModel);
    fields("titleSelectColor", _selected.titleColor)("titleDeselectColor", _unselected.titleColor)("titleLockedColor", _locked.titleColor);
    fields("selectedScale", _selected.scale)("unselectedScale", _unselected.scale)("lockedScale", _locked.scale);
    fields("isLocked", _isLocked)("negativeSfx", _negativeSfx);
    fields("punchScale", _punchScale)("punchRotation", _punchRotation)("punchDuration", _punchDuration)("punchElastic", _punchElastic);
    fields("gearCollectPunchScale", _gearCollectPunchScale)("gearCollectPunchDuration", _gearCollectPunchDuration);
}

void TabButton::OnCreate() {
    // The flag is read once, on creation; changing it later neither adds nor removes the shake on
    // a press.
    if (_isLocked) _button->OnClick.Subscribe(this, &TabButton::NegativeFeedback);
}

void TabButton::SetSelected(ButtonState state, bool instant) {
    const bool selected = state == ButtonState::Selected;
    // Locked has its own colours and scales, but shares the icon height and border colour of the
    // unselected state below.
    const Look& look = selected ? _selected : state == ButtonState::Locked ? _locked : _unselected;
    const auto eased = [](const Tween& step) { return step.SetEase(Ease::OutCubic); };

    _selector->SetEnabled(selected);
    // Without this, a quick change of selection would leave two sequences pulling the same objects
    // towards different looks.
    _selectionSequence.Kill();
    // The inner model gets the reciprocal scale. With the default selected y of 1.25 it goes to
    // 0.8, and 1.25 * 0.8 = 1, so its content keeps its size. No component of a look's scale may
    // be zero, as it is divided by.
    _selectionSequence =
        Tween::Sequence(this)
            .Append(eased(Tween::Scale(_scaleModel, look.scale, SelectSeconds)))
            .Join(eased(Tween::Scale(_innerModel, 1.0f / look.scale, SelectSeconds)))
            .Join(eased(Tween::Scale(_icon, look.iconScale, SelectSeconds)))
            .Join(eased(UITween::Tint(*_icon, look.iconColor, SelectSeconds)))
            .Join(eased(UITween::AnchoredY(_icon->Rectangle(), selected ? _iconHeightOnFocus : _iconHeightOnUnfocus, SelectSeconds)))
            .Join(eased(UITween::Tint(*_upperBorder, selected ? _upperBorderSelectColor : _upperBorderDeselectColor, SelectSeconds)))
            .Join(UITween::Tint(*_title, look.titleColor, SelectSeconds).SetEase(Ease::InOutCubic));
    // Instant changes run the same sequence to its end, so both ways arrive at the same look.
    if (instant) _selectionSequence.Complete();
}

void TabButton::NegativeFeedback() {
    // Completed rather than killed: a punch swings around the values it starts from, so starting
    // one from a half-played swing would shift the icon a little more with every quick press.
    _punchSequence.Complete();
    _punchSequence = Tween::Sequence(this)
                         .Append(Tween::PunchScale(_icon, _punchScale, _punchDuration, _punchElastic))
                         .Join(Tween::PunchRotation(_icon, _punchRotation, _punchDuration, _punchElastic));
    HapticFeedback::Light();
    PlaySound(_negativeSfx);
}

void TabButton::PlayGearCollectAnimation() {
    _punchSequence.Kill();
    // Kill leaves the scale wherever the swing had got to, so it is set afresh before the next
    // punch takes it as its centre.
    _icon->Object().SetLocalScale(_selected.iconScale);
    _punchSequence = Tween::PunchScale(_icon, _gearCollectPunchScale, _gearCollectPunchDuration);
}

}  // namespace Kestrane
