#pragma once

#include "Engine/ui/Graphic.h"

namespace Kestrane {

class ParticleSystem;

/// Draws its object's `ParticleSystem` in the canvas, in sibling order, faded and masked like any graphic. An emitter under a canvas
/// gets one by itself; its lengths are canvas units.
class UIParticles : public Graphic {
public:
    /// Gives the object one when it has an emitter.
    static void Adopt(SceneObject& object);

    void Paint(Painter& painter) override;
    /// The particles' picture, though none is alive.
    void Prepare(Painter& painter) override;
    std::optional<Rect> PaintBounds() const override { return std::nullopt; }

protected:
    void OnCreate() override;

private:
    static void UsePicture(Painter& painter, const ParticleSystem& system);

    Ref<ParticleSystem> _system;
};

}  // namespace Kestrane
