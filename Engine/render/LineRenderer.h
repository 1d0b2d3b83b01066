#pragma once

#include <span>
#include <vector>

#include "Engine/core/Curve.h"
#include "Engine/core/Gradient.h"
#include "Engine/render/Renderer.h"

namespace Kestrane {

/// Base of the renderers that draw a ribbon which faces the camera. A texture's u runs along it and v across it.
class RibbonRenderer : public Renderer {
public:
    Asset<Material> material;               ///< "Materials/Streak.json" when none is set.
    float width = 0.05f;                    ///< Metres.
    float minScreenWidth = 0;               ///< Share of the picture's height below which it never thins, however far away.
    Curve widthAlong = Curve::Constant(1);  ///< Over 0..1, from the first point to the last.
    Gradient colorAlong;

    void Describe(Fields& fields) override;

    Bounds WorldBounds() const override;
    bool DrawsFor(DrawPurpose purpose) const override { return purpose == DrawPurpose::Picture; }
    void Submit(DrawQueue& queue) override;

protected:
    virtual std::vector<Vec3> WorldPoints() const = 0;
};

/// A line through given points: lasers, tracers, debug rings.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;
    bool loop = false;

    void Describe(Fields& fields) override;

protected:
    std::vector<Vec3> WorldPoints() const override;
};

}  // namespace Kestrane
