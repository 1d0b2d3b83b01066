#pragma once

#include "Engine/scene/Component.h"
#include "Engine/ui/RectTransform.h"

namespace Kestrane {

class Painter;
struct PaintState;

/// Base of the components that take part in layout, drawing or hit testing. The canvas calls these hooks on the enabled components of
/// active objects. Nothing is retained between frames, so a changed field shows at once and there is nothing to mark for rebuilding.
class UIComponent : public Component {
public:
    /// What the canvas takes a component for. It asks this of thousands a frame, which casts would make slow.
    enum class Role { Other, Graphic, Mask, Canvas };
    virtual Role GetRole() const { return Role::Other; }

    /// The rectangle of this component's object.
    RectTransform& Rectangle() const;

    /// May overrule the place that the anchors give the rectangle.
    virtual void Constrain(RectTransform::Placement&) {}
    /// The rectangle is settled: place the children.
    virtual void Arrange() {}
    /// Changes how this object and all below it are drawn.
    virtual void Decorate(PaintState&) {}
    /// False keeps a touch at that screen position from this object and all below it.
    virtual bool AdmitsTouch(Vec2) { return true; }

private:
    mutable Ref<RectTransform> _rectangle;
};

/// What a rectangle without a size of its own asks of its text, image or layout. Canvas units.
class IContentSize {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;

protected:
    ~IContentSize() = default;
};

}  // namespace Kestrane
