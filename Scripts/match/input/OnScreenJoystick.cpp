/*
 * Turns one finger's position into a movement vector and lights the matching stance picture. The
 * first finger down owns the stick until it lifts, and its drags go to the input manager as shares
 * of the radius. JoystickUI does not know the stick: it listens to the manager's OnMoved, so
 * movement by keys lights the pictures too.
 */
#include "Scripts/match/input/OnScreenJoystick.h"

#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/UITween.h"
#include "Scripts/match/input/InputManager.h"

namespace Kestrane {

void OnScreenJoystick::Describe(Fields& fields) {
    fields("_stick", _stick)("_pivot", _pivot)("_radius", _radius)("hideGroup", hideGroup)("hideDelay", hideDelay);
    fields("showHideDuration", showHideDuration)("OnTouch", OnTouch);
}

void OnScreenJoystick::Inject(Container& services) { services(_inputManager); }

// Forgets a finger that was held when the stick was disabled, so that the next touch is accepted.
void OnScreenJoystick::OnEnable() {
    _pointerID.reset();
    _stick->SetAnchoredPosition(Vec2(0));
}

void OnScreenJoystick::OnPointerDown(const PointerEvent& pointer) {
    if (_pointerID) return;
    OnTouch();
    _pointerID = pointer.pointerId;
    // Moves the pivot under the finger, so the OnDrag below starts from a centred knob. That call
    // also needs `_pointerID` to be set already.
    _pivot->SetAnchoredPosition(_pivot->AnchoredPosition() + _pivot->ScreenToLocal(pointer.position));
    OnDrag(pointer);
    FadeTo(1, 0);
}

void OnScreenJoystick::OnDrag(const PointerEvent& pointer) {
    if (_pointerID != pointer.pointerId) return;
    // With a radius of 100, an offset of (150, -30) is clamped to (100, -30) and sent as (1,
    // -0.3).
    const Vec2 offset = glm::clamp(_pivot->ScreenToLocal(pointer.position), -_radius, _radius);
    _stick->SetAnchoredPosition(offset);
    _inputManager->Move(offset / _radius);
}

void OnScreenJoystick::OnPointerUp(const PointerEvent& pointer) {
    if (_pointerID != pointer.pointerId) return;
    _pointerID.reset();
    _inputManager->MoveRelease();
    FadeTo(0, hideDelay);
}

void OnScreenJoystick::FadeTo(float alpha, float delay) {
    // A new touch must cancel a fade-out that is still waiting for its delay, or the stick would
    // vanish under the finger.
    _hideTween.Kill();
    _hideTween = UITween::Fade(*hideGroup, alpha, showHideDuration).SetEase(Ease::InCubic).SetDelay(delay);
}

void JoystickUI::Describe(Fields& fields) {
    fields("deactiveColor", deactiveColor)("states", states)("crawlingThreshold", crawlingThreshold)("crouchingThreshold",
                                                                                                     crouchingThreshold);
}

void JoystickUI::Inject(Container& services) {
    services.Get<InputManager>().OnMoved.Subscribe(this, [this](Vec2 stick) {
        // The lower threshold is tested first. With the defaults, a height of 0.3 gives crawling,
        // 0.6 crouching and 0.8 standing.
        SetState(stick.y < crawlingThreshold ? 2 : stick.y < crouchingThreshold ? 1 : 0);
    });
}

void JoystickUI::SetState(int index) {
    for (size_t i = 0; i < states.size(); ++i) states[i]->SetColor(int(i) == index ? Color::White : deactiveColor);
}

}  // namespace Kestrane
