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

/// The path that its object has lately travelled; its first point is the object itself.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 0.3f;               ///< Scaled seconds for which a point stays.
    float minVertexDistance = 0.1f;  ///< Metres.
    bool emitting = true;

    void Describe(Fields& fields) override;

    /// Forgets the path, as is needed after a teleport. Enabling does it too.
    void Clear() { _path.clear(); }
    /// Called once a frame, after everything has moved.
    void Follow();

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<Vec3> WorldPoints() const override;

private:
    struct Footprint {
        Vec3 position;
        float time;
    };

    std::vector<Footprint> _path;  ///< Oldest first.
};

}  // namespace Kestrane
