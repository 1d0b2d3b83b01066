#pragma once

#include <optional>
#include <vector>

#include "Engine/core/Event.h"
#include "Engine/scene/Component.h"
#include "Engine/ui/Insets.h"

namespace Kestrane {

class Canvas;
class IContentSize;
class UIComponent;

/// Named anchors, which also set the pivot. "TopStretch" runs along the top edge, "LeftStretch" along the left one; "Screen" is
/// "Stretch" reaching past the safe area, for backdrops and blockers.
KESTRANE_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, TopStretch, MiddleStretch,
              BottomStretch, LeftStretch, CenterStretch, RightStretch, Stretch, Screen);

/// The rectangle of an object under a canvas, in canvas units with y up. An object that has none is given one that fills its parent.
///
/// Without an anchor, an axis that has a size is centred and one that has none is stretched. With an anchor, an axis that is neither
/// stretched nor sized fits the object's layout, text or image. The pivot is the object's origin: moving the object moves the rectangle,
/// and rotation and scale are the object's own. Under an overlay canvas, world space is screen pixels from the bottom left.
class RectTransform final : public Component {
public:
    /// Where the pivot rests in the parent's space, before the anchored position is added, and how large the rectangle is.
    struct Placement {
        Vec2 origin{0};
        Vec2 size{0};
    };

    Event<> OnSizeChanged;

    /// The object's rectangle, added when it has none.
    static RectTransform& Of(SceneObject& object);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { Resolved(); }
    int ExecutionOrder() const override { return -100; }

    /// From the anchor to the pivot. In a layout: from the place that the layout gives.
    Vec2 AnchoredPosition() { return Resolved()._position; }
    Vec2 AnchorMin() { return Resolved()._anchorMin; }
    Vec2 AnchorMax() { return Resolved()._anchorMax; }
    Vec2 Pivot() { return Resolved()._pivot; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchors(Vec2 min, Vec2 max);  ///< Shares of the parent; they may lie outside 0..1.
    void SetAnchorMin(Vec2 min) { SetAnchors(min, AnchorMax()); }
    void SetAnchorMax(Vec2 max) { SetAnchors(AnchorMin(), max); }
    void SetPivot(Vec2 pivot);
    void SetInset(const Insets& inset);

    /// The rectangle in the object's own space.
    Rect LocalRect() { return Resolved().LaidOutRect(); }
    Vec2 Size() { return LocalRect().Size(); }
    float Width() { return LocalRect().width; }
    float Height() { return LocalRect().height; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }

    /// Fits and arranges this rectangle and everything active below it now. Otherwise that happens after the frame's late updates.
    void RebuildLayout();

    Vec2 LocalToScreen(Vec2 local);
    Vec2 ScreenToLocal(Vec2 screen);
    /// The box around the rectangle in screen pixels.
    Rect ScreenRect();
    /// The box around the rectangle in the own space of another.
    Rect RectIn(RectTransform& other);
    bool ContainsScreenPoint(Vec2 screen, const Insets& padding = {});

    /// Null at the root of a canvas.
    RectTransform* ParentRect();
    /// The outermost canvas above; null when there is none.
    Canvas* RootCanvas();

    // The rest is for layouts and the canvas.

    /// The rectangle as it was last placed, without asking the parents again.
    Rect LaidOutRect() const { return {-_pivot.x * _placed.size.x, -_pivot.y * _placed.size.y, _placed.size.x, _placed.size.y}; }
    /// The components of the object that have canvas hooks, disabled ones included.
    const std::vector<Ref<UIComponent>>& Parts();
    /// The size that it was given or else its content's; nothing when it has neither.
    std::optional<float> PreferredWidth();
    std::optional<float> PreferredHeight(float width);
    /// Whether it takes all the room on that axis (0 is x) that a layout has across its direction.
    bool Fills(int axis);
    bool HasOwnWidth() const { return _sized.x; }
    float Flex() const { return _flex; }
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoresLayout(bool ignore);
    /// Puts it at `slot` in its parent's space, in place of its anchors.
    void SetSlot(std::optional<Rect> slot);
    /// While false, neither it nor anything below it is drawn; each keeps its place, state and layout.
    bool IsDrawn() const { return _drawn; }
    void SetDrawn(bool drawn) { _drawn = drawn; }

protected:
    void OnCreate() override { Resolved(); }

private:
    static constexpr float Unset = std::numeric_limits<float>::quiet_NaN();

    void ApplyPreset();
    void FollowParent();
    void KeepSlotSize();
    RectTransform& Resolved();
    Placement AnchoredPlacement() const;
    void Place();
    void PlaceAfterChange();
    void LayOut();
    void SetLength(int axis, float length);
    IContentSize* Content();
    Mat4 LocalToClip();

    std::optional<Anchor> _anchor;
    Vec2 _anchorMin{Unset};
    Vec2 _anchorMax{Unset};
    Vec2 _pivot{Unset};
    Vec2 _position{0};
    Vec2 _size{Unset};  ///< Added to the span between the anchors.
    Insets _inset;      ///< Shrinks a stretched axis; on any other it is a margin from the anchor.
    float _flex = 0;    ///< In a row or column: its share of the room that is left over.
    bool _ignoreLayout = false;
    bool _drawn = true;

    bool _presetApplied = false;
    glm::bvec2 _sized{false};
    glm::bvec2 _fits{false};
    std::optional<Rect> _slot;
    Placement _placed;
    Vec2 _placedAt{0};  ///< The local position last given to the object; any other was set from outside.
    Ref<SceneObject> _parentObject;
    Ref<RectTransform> _parent;
    std::vector<Ref<UIComponent>> _parts;
    size_t _componentCount = 0;
    Ref<IContentSize> _content;
};

}  // namespace Kestrane
