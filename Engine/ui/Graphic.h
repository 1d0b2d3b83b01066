#pragma once

#include "Engine/ui/UIComponent.h"

namespace Kestrane {

/// Something drawn in a rectangle, under the object's children. Graphics take no touches: controls and a `Blocker` do.
/// A custom mesh is a subclass that overrides `Paint`.
class Graphic : public UIComponent {
public:
    void Describe(Fields& fields) override {
        fields("color", _color)("alpha", _color.a)("gradient", _gradient)("additive", _additive)("opaque", _opaque);
    }

    Role GetRole() const final { return Role::Graphic; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Multiplies the colour at the bottom edge.
    void SetGradient(Color bottom) { _gradient = bottom; }
    bool IsAdditive() const { return _additive; }
    /// Whether it hides everything behind its rectangle while it is drawn at full strength: nothing shows through it.
    virtual bool IsOpaque() const { return _opaque && !_additive && _color.a >= 1 && _gradient.a >= 1; }

    /// Adds its shapes in the object's own space. Called only on frames that are drawn.
    virtual void Paint(Painter& painter) = 0;
    /// For a painter that prepares what will be shown: asks for every picture and glyph that `Paint` would use once the graphic is on
    /// screen, even while it is inactive or has nothing to show yet.
    virtual void Prepare(Painter& painter) { Paint(painter); }
    /// True shows it where the enclosing `Mask` is not.
    virtual bool DrawsOutsideMask() const { return false; }
    /// What it may cover, for skipping it off screen; nothing when that is not known.
    virtual std::optional<Rect> PaintBounds() const { return Rectangle().LaidOutRect(); }

protected:
    /// `color` at a height from 0 (bottom) to 1 (top).
    Color Graded(Color color, float height) const { return color * Lerp(_gradient, Color::White, height); }

private:
    Color _color;
    Color _gradient;
    bool _additive = false;  ///< Adds light instead of covering: glows, rays.
    bool _opaque = false;    ///< Its picture fills its rectangle without a see-through texel, as a page's backdrop does.
};

}  // namespace Kestrane
