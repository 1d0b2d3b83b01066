// A component takes touches on its object's rectangle by implementing one of these. A touch goes to the frontmost such object under
// the finger; what that one does not handle goes to its nearest ancestor that does. Every finger is a pointer of its own.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/ui/Insets.h"

namespace Kestrane {

/// Positions are screen pixels from the bottom left; `RectTransform::ScreenToLocal` converts them.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since this pointer's previous event.
    Vec2 pressPosition{0};
};

class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger was lifted, wherever it is by now, or an ancestor took it for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger is still on the object and never dragged.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Canvas units by which the touch area reaches beyond the rectangle.
    virtual Insets TouchPadding() const { return {}; }

protected:
    ~IPointerHandler() = default;
};

class IDragHandler {
public:
    /// A finger came down on the object or on a control inside it.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Canvas units that a finger must travel before it drags.
    virtual float DragThreshold() const { return 24; }
    /// False leaves a drag in that direction to an ancestor, if one wants it.
    virtual bool WantsDrag(Vec2) const { return true; }

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// y is positive away from the player.
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};

/// Keeps touches on its rectangle from whatever is behind: a pop-up's backdrop and its panel.
class Blocker : public Component, public IPointerHandler {};

}  // namespace Kestrane
