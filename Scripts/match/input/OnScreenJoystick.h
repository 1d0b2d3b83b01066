#pragma once

#include "Engine/scene/Tween.h"
#include "Engine/ui/Pointer.h"

namespace Kestrane {

class CanvasGroup;
class Image;
class InputManager;
class RectTransform;

/// The movement stick. It appears under the finger that touches its zone.
class OnScreenJoystick : public Component, public IPointerHandler, public IDragHandler {
public:
    Event<> OnTouch;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    float DragThreshold() const override { return 0; }

private:
    void OnEnable() override;
    void FadeTo(float alpha, float delay);

    Ref<RectTransform> _pivot;
    Ref<RectTransform> _stick;  ///< The knob, centred in the pivot.
    Vec2 _radius{100};          ///< Canvas units of travel on each axis. A diagonal reaches both ends.
    Ref<CanvasGroup> hideGroup;
    float hideDelay = 0;            ///< Seconds.
    float showHideDuration = 0.5f;  ///< Seconds.

    Ref<InputManager> _inputManager;
    std::optional<int> _pointerID;
    Tween _hideTween;
};

/// Lights the picture of the stance that the stick asks for.
class JoystickUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SetState(int index);

private:
    Color deactiveColor;
    std::vector<Ref<Image>> states;   ///< Standing, crouching, crawling.
    float crawlingThreshold = 0.5f;   ///< Stick height, -1..1, below which it shows crawling.
    float crouchingThreshold = 0.8f;  ///< The same for crouching.
};

}  // namespace Kestrane
