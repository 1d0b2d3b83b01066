#pragma once

#include <vector>

#include "Engine/ui/UIComponent.h"

namespace Kestrane {

KESTRANE_ENUM(CanvasMode, Overlay, World);

/// The root of a tree of rectangles, or, inside another canvas, a sorting override: a branch that is drawn and touched in an order of its
/// own and leaves the masks above it. Either kind may be added and destroyed at run time.
///
/// An overlay canvas fills the safe area and is at least 1080 x 2340 units large; it sets its object's position and scale. A world
/// canvas is seen by the main camera, over the world and under all overlays; its object's scale turns units into metres.
class Canvas : public UIComponent {
public:
    static constexpr Vec2 ReferenceSize{1080, 2340};

    /// Raised every frame, drawn or not, before the canvases are laid out.
    static Event<>& OnBeforeLayout();
    /// Lays out every active canvas now.
    static void ForceUpdate();
    /// The enabled canvases from back to front: by order, and within one order as they stand in the hierarchy.
    static std::vector<Canvas*> Sorted();

    /// Screen pixels to one unit of an overlay canvas.
    static float ScaleFactor();
    /// How far the screen reaches beyond the safe area, in canvas units.
    static Insets UnsafeMargins();
    static Mat4 ScreenToClip();

    void Describe(Fields& fields) override { fields("mode", _mode)("order", _order)("takesTouches", _takesTouches); }

    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }
    bool IsRoot() const;
    bool IsInWorld() const;
    /// Zero for a world canvas that no camera sees.
    Mat4 WorldToClip() const;

    Role GetRole() const final { return Role::Canvas; }
    void Constrain(RectTransform::Placement& placement) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasMode _mode = CanvasMode::Overlay;
    int _order = 0;  ///< Higher is in front.
    bool _takesTouches = true;
};

}  // namespace Kestrane
