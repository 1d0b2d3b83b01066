/*
 * Turns one finger's drag into look movement, sent once a frame. Pointer events only record where
 * the finger is, and Update reports the distance covered since its last report, so several drags
 * within a frame add up to one Look call.
 */
#include "Scripts/match/input/TouchScreen.h"

#include "Engine/platform/Screen.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/match/input/InputManager.h"

namespace Kestrane {

void TouchScreen::Describe(Fields& fields) {
    fields("OnTouch", OnTouch)("borderRelativeSize", borderRelativeSize)("dragNearBorder", dragNearBorder)("dragMultiplier",
                                                                                                           dragMultiplier);
}

void TouchScreen::Inject(Container& services) { services(_inputManager); }

void TouchScreen::OnPointerDown(const PointerEvent& pointer) {
    if (_pointerID) return;
    OnTouch();
    _pointerID = pointer.pointerId;
    // Both positions start at the finger, so the first report does not contain a jump from the
    // previous touch.
    _position = _reportedPosition = pointer.position;
}

void TouchScreen::OnDrag(const PointerEvent& pointer) {
    if (_pointerID == pointer.pointerId) _position = pointer.position;
}

void TouchScreen::OnPointerUp(const PointerEvent& pointer) {
    if (_pointerID != pointer.pointerId) return;
    _pointerID.reset();
    _inputManager->LookRelease();
}

void TouchScreen::Update() {
    if (!_pointerID) return;
    // In canvas units, so that a drag across the same share of the screen turns as far on every device.
    Vec2 delta = (_position - std::exchange(_reportedPosition, _position)) / Canvas::ScaleFactor() * dragMultiplier;
    // The position as a share of the screen, 0 to 1 on each axis.
    const Vec2 place = _position / Vec2(Screen::Width(), Screen::Height());
    // Each axis is judged alone, and a border band replaces its drag instead of adding to it. With
    // a band of 0.1 on a screen 2000 pixels wide, x up to 200 gives -dragNearBorder and x from
    // 1800 gives +dragNearBorder, without dragMultiplier.
    for (int axis = 0; axis < 2; ++axis) {
        if (place[axis] <= borderRelativeSize[axis]) {
            delta[axis] = -dragNearBorder;
        } else if (place[axis] >= 1 - borderRelativeSize[axis]) {
            delta[axis] = dragNearBorder;
        }
    }
    _inputManager->Look(delta);
}

}  // namespace Kestrane
