#pragma once

#include "Engine/ui/Pointer.h"

namespace Kestrane {

class InputManager;

/// The aim area: dragging one finger over it turns the rifle, and lifting that finger fires.
class TouchScreen : public Component, public IPointerHandler, public IDragHandler {
public:
    Event<> OnTouch;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    float DragThreshold() const override { return 0; }

private:
    void OnEnable() override { _pointerID.reset(); }
    void Update() override;

    Vec2 borderRelativeSize{0};  ///< Shares of the screen's width and height, along its edges, in which a resting finger keeps turning.
    float dragNearBorder = 1;    ///< Canvas units a frame, inside those bands.
    float dragMultiplier = 1;

    Ref<InputManager> _inputManager;
    std::optional<int> _pointerID;
    Vec2 _position{0}, _reportedPosition{0};  ///< Screen pixels.
};

}  // namespace Kestrane
