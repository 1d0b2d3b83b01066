#pragma once

#include <optional>

#include "Engine/render/Lighting.h"
#include "Engine/render/gl/Buffer.h"
#include "Engine/render/gl/RenderTarget.h"
#include "Engine/render/passes/DrawQueue.h"
#include "Engine/render/passes/StillCasters.h"
#include "Engine/render/passes/SunView.h"
#include "Engine/render/passes/SurfaceShaders.h"
#include "Engine/render/passes/TexelBoxes.h"
#include "Engine/scene/Layers.h"

namespace Kestrane {

/// Draws the scene's renderers from a viewpoint into the bound target. Cameras use the application's one instance.
class WorldPasses {
public:
    /// Draws the shadow map that the next `DrawPicture` uses. Leaves the bound target undefined. With `keepStill`, for the one camera
    /// that draws every frame, what stands still is kept in a map of its own, and each frame draws only what moves over a copy of it.
    void PrepareShadows(const Viewpoint& viewpoint, LayerMask layers, const Lighting& lighting, bool keepStill = false);
    void DrawPicture(const Viewpoint& viewpoint, LayerMask layers, const Lighting& lighting, bool withSky);

    /// Depth-tested flat shapes, white or black.
    void DrawSilhouettes(const Viewpoint& viewpoint, LayerMask layers, bool white);
    /// ORs each renderer's object bit into `bits`, one 32-bit word for each pixel of a target `width` wide.
    void DrawObjectBits(const Viewpoint& viewpoint, LayerMask layers, const GpuBuffer& bits, int width);

    /// Draws a scrap with the material, in or out of the sun's shadow, with the passes that go with it, into a small target of the
    /// screen's world's kind: a software driver builds what each needs on its first draw, which no later frame then waits for.
    void Warm(const Material& material, bool shadowed, const Lighting& lighting);

private:
    using Batch = DrawQueue::Batch;

    /// The map of what stands still, and what it was drawn for.
    struct StillMap {
        RenderTarget target;
        Viewpoint sunView;
        ShadowFootprint footprint;  ///< Wider than the camera's when it was drawn, so that it serves while the camera turns a little.
        LayerMask layers;
    };

    /// What the view sees, and with a footprint, only what may cast a shadow in it.
    std::span<const Batch> Gather(const Viewpoint& viewpoint, LayerMask layers, DrawPurpose purpose,
                                  const ShadowFootprint* footprint = nullptr);
    /// The same, of the given casters only, with the texels that each may shade when `texels` is given.
    std::span<const Batch> GatherCasters(std::span<const StillCasters::Caster> casters, const ShadowFootprint& footprint,
                                         const std::function<bool(const StillCasters::Caster&)>& chosen,
                                         std::vector<TexelBox>* texels = nullptr);
    /// Draws the casters that may shade what the camera sees, over a copy of the map of what stands still, drawn again when it is
    /// out of date.
    void PrepareKeptShadows(const Viewpoint& viewpoint, LayerMask layers, const Lighting& lighting);
    /// Draws the map of what stands still again, whole or only where its casters have changed (false when whole), and adds the
    /// texels in which it changed.
    bool RedrawStillMap(std::span<const StillCasters::Caster> casters, std::vector<TexelBox>& changedTexels);
    void DrawCasters(std::span<const Batch> casters);
    /// Clears the depth of a part of the bound target. A software driver clears a part by drawing, which it builds on the first.
    static void ClearTexels(const TexelBox& texels);
    /// The texels of the shadow map that a box may shade, from the lowest to short of the highest.
    std::pair<glm::ivec2, glm::ivec2> TexelsUnder(const Bounds& bounds) const;
    const Shader& UseForShapes(const Shader& shader) const;
    void DrawSurfaces(std::span<const Batch> batches, const Lighting& lighting);
    void DrawSky(const Lighting& lighting);
    void SetPassUniforms(const Shader& shader, const Lighting& lighting) const;
    RenderTarget& ShadowMap();

    SurfaceShaders _shaders;
    DrawQueue _queue;
    std::optional<RenderTarget> _shadowMap;
    std::optional<StillMap> _stillMap;
    /// While the shadow map is a copy of the map of what stands still, where the moving casters have been drawn over it.
    std::optional<std::vector<std::pair<glm::ivec2, glm::ivec2>>> _copiedStill;
    StillCasters _stillCasters;
    std::optional<RenderTarget> _scrap;  ///< What `Warm` draws into.
    std::optional<Viewpoint> _sunView;   ///< None when the picture has no shadows.
    Viewpoint _lastCamera;               ///< The camera that the kept shadows were last prepared for.
    int _cameraStillFrames = 0;          ///< Frames for which it has not moved.
    bool _stillMapLeft = false;          ///< Whether the camera left what the map of what stands still was drawn for last frame.
};

}  // namespace Kestrane
