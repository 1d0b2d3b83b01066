#pragma once

#include "Engine/ui/UIComponent.h"

namespace Kestrane {

/// Clips its object and all below it, for drawing and for touch, to the upright box around its rectangle. The cheap mask.
class RectMask : public UIComponent {
public:
    void Describe(Fields& fields) override { fields("padding", _padding); }

    void Decorate(PaintState& state) override;
    bool AdmitsTouch(Vec2 screen) override { return Rectangle().ContainsScreenPoint(screen, _padding); }

private:
    Insets _padding;  ///< Canvas units by which the box reaches beyond the rectangle.
};

/// Shows the children of its object only where the object's graphic is, or only where it is not.
class Mask : public UIComponent {
public:
    void Describe(Fields& fields) override { fields("showGraphic", _showGraphic)("inverted", _inverted); }

    bool ShowsGraphic() const { return _showGraphic; }
    bool IsInverted() const { return _inverted; }

    Role GetRole() const final { return Role::Mask; }
    bool AdmitsTouch(Vec2 screen) override { return _inverted || Rectangle().ContainsScreenPoint(screen); }

private:
    bool _showGraphic = true;
    bool _inverted = false;
};

}  // namespace Kestrane
