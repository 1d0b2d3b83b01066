#pragma once

#include <optional>

#include "Engine/render/Material.h"
#include "Engine/render/passes/DrawPurpose.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

class DrawQueue;

/// Base of everything that cameras draw. It shows while it is enabled, to the cameras that see its object's layer.
class Renderer : public Component {
public:
    RenderProperties properties;  ///< In templates "tint", "emission", "textureOffset" and "height".

    void Describe(Fields& fields) override;

    virtual Bounds WorldBounds() const = 0;
    /// Spares a pass the bounds of what it would not draw.
    virtual bool DrawsFor(DrawPurpose purpose) const = 0;
    virtual void Submit(DrawQueue& queue) = 0;
    /// A digest of the shape that it casts into the sun's shadow map, which stays the same for as long as the shape keeps its place,
    /// so that the map can keep it from one frame to the next. None for a shape that changes by itself, which is drawn every frame.
    virtual std::optional<uint64_t> ShadowShape() const { return std::nullopt; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kestrane
