#pragma once

#include "Engine/ui/Pointer.h"
#include "Engine/ui/UIComponent.h"

namespace Kestrane {

/// Moves a larger child under its own rectangle, which is the viewport and clips. The content's anchored position is the only
/// scroll state, so code may set or tween it. Disabled, the view takes no input and leaves the content where it is.
class ScrollView : public UIComponent, public IDragHandler, public IWheelHandler {
public:
    Event<> OnDragStarted;
    Event<> OnScrolled;  ///< The content has moved, for whatever reason.

    void Describe(Fields& fields) override;

    RectTransform& Viewport() const { return Rectangle(); }
    /// Its first child, unless the template names another.
    RectTransform& Content();

    /// 0 with the content's left or bottom end in view, 1 with its right or top end; beyond that while it is pulled.
    Vec2 NormalizedPosition();
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }

    Vec2 Velocity() const { return _velocity; }  ///< Canvas units a second.
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _pointer.has_value(); }

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool WantsDrag(Vec2 direction) const override { return std::abs(direction.x) > std::abs(direction.y) ? _horizontal : _vertical; }
    void OnWheel(Vec2 notches) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { Rectangle().RebuildLayout(); }
    void OnDisable() override;

private:
    void LateUpdate() override;

    Vec2 Axes() const { return Vec2(_horizontal, _vertical); }
    Rect Range();
    Vec2 Clamped(Vec2 position);
    void SetNormalized(int axis, float position);
    void Coast(float seconds);

    Ref<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;
    bool _elastic = true;
    float _springSeconds = 0.1f;   ///< How long the way back from beyond an end takes, roughly.
    float _deceleration = 0.135f;  ///< The share of its speed that a fling keeps after a second; 0 for no inertia.
    float _wheelStep = 160;        ///< Canvas units a notch.

    std::optional<int> _pointer;
    Vec2 _grip{0};  ///< From the finger to the content's position.
    Vec2 _velocity{0};
    Vec2 _lastPosition{0};
};

}  // namespace Kestrane
