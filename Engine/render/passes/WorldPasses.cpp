#include "Engine/render/passes/WorldPasses.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "Engine/core/Time.h"
#include "Engine/render/EnabledList.h"
#include "Engine/render/Frustum.h"
#include "Engine/render/RenderAssets.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/passes/TexelBoxes.h"

namespace Kestrane {
namespace {

const Vec2i ShadowMapSize(1024, 1536);
constexpr float ShadowNormalOffset = 1.2f;  ///< Texels by which a surface looks up its shadow outside itself.
constexpr GLuint ObjectBitsBinding = 1;
/// How much wider than the camera's field of view the map of what stands still is drawn for, so that it serves a scope that pans,
/// and the metres by which the camera may step from where the map was drawn for (a camera that sets off moves only centimetres in
/// its first frames).
constexpr float StillMapWidening = 1.3f;
constexpr float StillMapRoom = 1;

/// While the camera moves, the share of its size by which the sun's view may fall short of what a new fit would take before it is
/// fitted anew (which draws the map of what stands still again whole). It stays inside the margin kept for the fading border.
constexpr float MovingSunViewSlack = 0.03f;
/// Frames for which the camera keeps still before the sun's view is held to being as sharp as a new one again.
constexpr int CameraSettleFrames = 10;

/// Texels a side of the tiles in which the kept map is copied back under moving casters.
constexpr int CopiedTile = 32;

Vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }
Vec3 Linear(const Color& color) { return glm::pow(glm::max(Rgb(color), 0.0f), Vec3(2.2f)); }

void SetBatchUniforms(const Shader& shader, const DrawQueue::Batch& batch, const Lighting& lighting) {
    const Material& material = *batch.material;
    shader.Set("uModel", batch.model);
    shader.Set("uNormalMatrix", Mat4(glm::inverseTranspose(glm::mat3(batch.model))));
    shader.Set("uColor", (material.color * batch.properties.color).ToVec4());
    shader.Set("uEmission", Linear(material.emission) + Linear(batch.properties.emission));
    shader.Set("uFinish", Vec3(material.rim, material.specular, material.glow));
    shader.Set("uOffset", batch.properties.textureOffset);
    shader.Set("uHeight", batch.properties.height);
    const float hazeDepth = std::max(lighting.hazeRange.y - lighting.hazeRange.x, 0.01f);
    shader.Set("uHaze", Vec3(lighting.hazeRange.x, 1 / hazeDepth, lighting.hazeStrength * material.haze));
}

}  // namespace

std::span<const DrawQueue::Batch> WorldPasses::Gather(const Viewpoint& viewpoint, LayerMask layers, DrawPurpose purpose,
                                                      const ShadowFootprint* footprint) {
    const Frustum frustum(viewpoint.ViewProjection());
    const auto sees = [&](const Bounds& bounds) { return frustum.Touches(bounds) && (!footprint || footprint->MayShade(bounds)); };
    _queue.Begin(viewpoint, purpose, sees);
    for (Renderer* renderer : EnabledList<Renderer>::All()) {
        if (!layers.Contains(renderer->Object().Layer()) || !renderer->DrawsFor(purpose)) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!sees(bounds)) continue;
        _queue.SetSource(renderer->properties, bounds);
        renderer->Submit(_queue);
    }
    return _queue.Finish();
}

const Shader& WorldPasses::UseForShapes(const Shader& shader) const {
    shader.Use();
    shader.Set("uViewProjection", _queue.From().ViewProjection());
    Gl::SetBlend(BlendMode::Opaque);
    Gl::SetDepth(true, true);
    return shader;
}

void WorldPasses::PrepareShadows(const Viewpoint& viewpoint, LayerMask layers, const Lighting& lighting, bool keepStill) {
    if (keepStill && lighting.shadows) return PrepareKeptShadows(viewpoint, layers, lighting);
    _sunView = lighting.shadows ? FitSunView(viewpoint, lighting, ShadowMapSize) : std::nullopt;
    const std::optional<ShadowFootprint> footprint = _sunView ? std::optional(ShadowFootprint(viewpoint, lighting)) : std::nullopt;
    const auto casters = _sunView ? Gather(*_sunView, layers, DrawPurpose::Shadow, &*footprint) : std::span<const Batch>();
    if (casters.empty()) return _sunView.reset();

    ShadowMap().Bind();
    RenderTarget::Clear(Vec4(0));
    _copiedStill.reset();
    DrawCasters(casters);
}

void WorldPasses::PrepareKeptShadows(const Viewpoint& viewpoint, LayerMask layers, const Lighting& lighting) {
    _cameraStillFrames = viewpoint == _lastCamera ? _cameraStillFrames + 1 : 0;
    _lastCamera = viewpoint;
    const float slack = _cameraStillFrames >= CameraSettleFrames ? 0 : MovingSunViewSlack;
    _sunView = FitSunView(viewpoint, lighting, ShadowMapSize, _stillMap ? std::optional(_stillMap->sunView) : std::nullopt, slack);
    if (!_sunView) return;
    const ShadowFootprint footprint(viewpoint, lighting);
    // A camera that sweeps on to another shot leaves the map again each frame, which would then be drawn whole and copied whole
    // each frame for nothing. When the camera leaves it again in the frame after it was left, every caster is drawn straight into
    // the shadow map, and the map of what stands still waits for a frame in which the camera stays.
    const bool left =
        !_stillMap || _stillMap->sunView != *_sunView || _stillMap->layers != layers || !_stillMap->footprint.Holds(footprint);
    const bool sweeping = left && _stillMapLeft;
    _stillMapLeft = left;
    if (left) {
        const ShadowFootprint wider(viewpoint, lighting, StillMapWidening, StillMapRoom);
        if (!_stillMap) _stillMap.emplace(RenderTarget(ShadowMapSize.x, ShadowMapSize.y, {.format = PixelFormat::Depth}), *_sunView, wider);
        _stillMap->sunView = *_sunView;
        _stillMap->footprint = wider;
        _stillMap->layers = layers;
        _stillCasters.Forget();
    }

    const Frustum frustum(_sunView->ViewProjection());
    const auto casters = _stillCasters.Sort(
        layers, [&](const Bounds& bounds) { return frustum.Touches(bounds); },
        [&](const Bounds& bounds) { return _stillMap->footprint.MayShade(bounds); });
    const bool redrawn = !sweeping && _stillCasters.MapIsStale();
    // Where the map of what stands still differs from what the shadow map was last copied from, when it is drawn again in part.
    std::vector<TexelBox> changedTexels;
    const bool redrawnWhole = redrawn && !RedrawStillMap(casters, changedTexels);

    std::vector<TexelBox> movingTexels;
    const auto moving = GatherCasters(
        casters, footprint, [](const auto& caster) { return !caster.kept; }, &movingTexels);
    if (moving.empty() && !_stillCasters.HoldsAny()) return _sunView.reset();
    if (!_stillCasters.HoldsAny()) {
        ShadowMap().Bind();
        RenderTarget::Clear(Vec4(0));
        _copiedStill.reset();
    } else if (_copiedStill && !redrawnWhole) {
        // Only where the moving casters were drawn over the copy last time, and where the map of what stands still has changed
        // since: the rest of it is as that map.
        if (!changedTexels.empty()) {
            changedTexels.insert(changedTexels.end(), _copiedStill->begin(), _copiedStill->end());
            *_copiedStill = UniteOnTiles(changedTexels, ShadowMapSize, CopiedTile);
        }
        for (const auto& [low, high] : *_copiedStill) _stillMap->target.CopyTo(*_shadowMap, low, high);
    } else {
        _stillMap->target.CopyTo(ShadowMap());
    }
    _shadowMap->Bind();
    DrawCasters(moving);
    if (!_stillCasters.HoldsAny()) return;
    _copiedStill = movingTexels.size() > 1 ? UniteOnTiles(movingTexels, ShadowMapSize, CopiedTile) : std::move(movingTexels);
}

bool WorldPasses::RedrawStillMap(std::span<const StillCasters::Caster> casters, std::vector<TexelBox>& changedTexels) {
    const std::optional<std::vector<Bounds>> changed = _stillCasters.Redraw();
    _stillMap->target.Bind();
    const auto kept = [](const StillCasters::Caster& caster) { return caster.kept; };
    if (!changed) {
        RenderTarget::Clear(Vec4(0));
        DrawCasters(GatherCasters(casters, _stillMap->footprint, kept));
        return false;
    }

    // Only the texels that the changed casters may shade, cleared together with those between them, and the casters that may
    // shade any of those drawn again: a blast changes a few casters among the hundreds that the map holds.
    TexelBox part{ShadowMapSize, glm::ivec2(0)};
    for (const Bounds& bounds : *changed) {
        const TexelBox& texels = changedTexels.emplace_back(TexelsUnder(bounds));
        part = {glm::min(part.first, texels.first), glm::max(part.second, texels.second)};
    }
    if (part.first.x >= part.second.x || part.first.y >= part.second.y) return true;
    ClearTexels(part);
    glEnable(GL_SCISSOR_TEST);
    DrawCasters(GatherCasters(casters, _stillMap->footprint, [&](const StillCasters::Caster& caster) {
        if (!caster.kept) return false;
        const auto [low, high] = TexelsUnder(caster.bounds);
        return glm::all(glm::lessThan(low, part.second)) && glm::all(glm::lessThan(part.first, high));
    }));
    glDisable(GL_SCISSOR_TEST);
    return true;
}

void WorldPasses::ClearTexels(const TexelBox& texels) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(texels.first.x, texels.first.y, texels.second.x - texels.first.x, texels.second.y - texels.first.y);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

std::pair<glm::ivec2, glm::ivec2> WorldPasses::TexelsUnder(const Bounds& bounds) const {
    const Mat4 toMap = _sunView->ViewProjection();
    Vec2 low(Infinity), high(-Infinity);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = bounds.center + bounds.Extents() * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const Vec2 texel = (Vec2(toMap * Vec4(corner, 1)) * 0.5f + 0.5f) * Vec2(ShadowMapSize);
        low = glm::min(low, texel);
        high = glm::max(high, texel);
    }
    // A texel or two more for the slope offset and for rounding.
    return {glm::clamp(glm::ivec2(glm::floor(low)) - 2, glm::ivec2(0), ShadowMapSize),
            glm::clamp(glm::ivec2(glm::ceil(high)) + 2, glm::ivec2(0), ShadowMapSize)};
}

std::span<const DrawQueue::Batch> WorldPasses::GatherCasters(std::span<const StillCasters::Caster> casters,
                                                             const ShadowFootprint& footprint,
                                                             const std::function<bool(const StillCasters::Caster&)>& chosen,
                                                             std::vector<TexelBox>* texels) {
    const Frustum frustum(_sunView->ViewProjection());
    const auto sees = [&](const Bounds& bounds) { return frustum.Touches(bounds) && footprint.MayShade(bounds); };
    _queue.Begin(*_sunView, DrawPurpose::Shadow, sees);
    for (const StillCasters::Caster& caster : casters) {
        if (!chosen(caster) || !footprint.MayShade(caster.bounds)) continue;
        _queue.SetSource(caster.renderer->properties, caster.bounds);
        caster.renderer->Submit(_queue);
        if (const std::optional<Bounds> added = _queue.Added(); texels && added) texels->push_back(TexelsUnder(*added));
    }
    return _queue.Finish();
}

void WorldPasses::DrawCasters(std::span<const Batch> casters) {
    const Shader& shader = UseForShapes(_shaders.Depth());
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    for (const Batch& batch : casters) {
        shader.Set("uModel", batch.model);
        _queue.Draw(batch);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPasses::DrawPicture(const Viewpoint& viewpoint, LayerMask layers, const Lighting& lighting, bool withSky) {
    const auto batches = Gather(viewpoint, layers, DrawPurpose::Picture);
    const auto firstBlended = std::ranges::find_if(batches, [](const Batch& batch) { return !batch.material->IsOpaque(); });

    if (_sunView) _shadowMap->Picture()->Bind(1);
    DrawSurfaces({batches.begin(), firstBlended}, lighting);
    if (withSky) DrawSky(lighting);
    DrawSurfaces({firstBlended, batches.end()}, lighting);
}

void WorldPasses::DrawSurfaces(std::span<const Batch> batches, const Lighting& lighting) {
    const Shader* current = nullptr;
    for (const Batch& batch : batches) {
        const Material& material = *batch.material;
        const Shader& shader = _shaders.For(material, _sunView.has_value());
        if (std::exchange(current, &shader) != &shader) SetPassUniforms(shader, lighting);
        SetBatchUniforms(shader, batch, lighting);
        if (!material.texture.empty()) TextureAt(material.texture).Bind();
        Gl::SetBlend(material.blend);
        Gl::SetDepth(material.depthTest, material.IsOpaque());
        _queue.Draw(batch);
    }
}

void WorldPasses::SetPassUniforms(const Shader& shader, const Lighting& lighting) const {
    shader.Use();
    shader.Set("uViewProjection", _queue.From().ViewProjection());
    shader.Set("uEye", _queue.From().position);
    shader.Set("uTime", Time::Now());
    shader.Set("uToSun", -lighting.SunDirection());
    shader.Set("uSunLight", Linear(lighting.sunColor) * lighting.sunIntensity);
    shader.Set("uSkyLight", Linear(lighting.skyLight));
    shader.Set("uGroundLight", Linear(lighting.groundLight));
    shader.Set("uRimLight", Linear(lighting.rimLight));
    shader.Set("uHazeColor", Rgb(lighting.hazeColor));
    if (!_sunView) return;

    const Vec2 texelMetres = 2.0f / (Vec2(_sunView->projection[0][0], _sunView->projection[1][1]) * Vec2(ShadowMapSize));
    shader.Set("uShadowMatrix", Trs(Vec3(0.5f), Quat(), Vec3(0.5f)) * _sunView->ViewProjection());
    shader.Set("uShadow", Vec3(1.0f / Vec2(ShadowMapSize), ShadowNormalOffset * std::max(texelMetres.x, texelMetres.y)));
}

void WorldPasses::DrawSky(const Lighting& lighting) {
    const Shader& shader = _shaders.Sky();
    const Viewpoint& view = _queue.From();
    SetPassUniforms(shader, lighting);
    const Vec3 corner = view.PointAt({-1, -1}, 1);
    shader.Set("uCorner", corner - view.position);
    shader.Set("uAcross", view.PointAt({1, -1}, 1) - corner);
    shader.Set("uUpward", view.PointAt({-1, 1}, 1) - corner);
    shader.Set("uZenith", Rgb(lighting.zenithColor));
    shader.Set("uHorizon", Rgb(lighting.horizonColor));
    shader.Set("uSunGlow", Rgb(lighting.sunGlow) * lighting.sunGlow.a);
    shader.Set("uGradientScale", 1 / std::sin(Clamp(lighting.zenithAngle, 1, 90) * DegToRad));
    Gl::SetBlend(BlendMode::Opaque);
    Gl::SetDepth(true, false);
    Gl::DrawFullScreen();
}

void WorldPasses::DrawSilhouettes(const Viewpoint& viewpoint, LayerMask layers, bool white) {
    const auto batches = Gather(viewpoint, layers, DrawPurpose::Vision);
    const Shader& shader = UseForShapes(_shaders.Silhouette());
    shader.Set("uValue", uint32_t(white));
    for (const Batch& batch : batches) {
        shader.Set("uModel", batch.model);
        _queue.Draw(batch);
    }
}

void WorldPasses::DrawObjectBits(const Viewpoint& viewpoint, LayerMask layers, const GpuBuffer& bits, int width) {
    const auto batches = Gather(viewpoint, layers, DrawPurpose::Vision);
    const Shader& shader = UseForShapes(_shaders.ObjectBits());
    shader.Set("uMaskWidth", width);
    Gl::SetDepth(false, false);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, ObjectBitsBinding, bits.Name());
    for (const Batch& batch : batches) {
        shader.Set("uModel", batch.model);
        shader.Set("uValue", batch.properties.objectBit);
        _queue.Draw(batch);
    }
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, ObjectBitsBinding, 0);
    glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
}

RenderTarget& WorldPasses::ShadowMap() {
    if (!_shadowMap) _shadowMap.emplace(ShadowMapSize.x, ShadowMapSize.y, RenderTargetOptions{.format = PixelFormat::Depth});
    return *_shadowMap;
}

void WorldPasses::Warm(const Material& material, bool shadowed, const Lighting& lighting) {
    const std::shared_ptr<Mesh> quad = Mesh::Quad();
    const Batch scrap{.material = &material, .mesh = quad.get(), .indexCount = int(quad->indices.size())};
    if (!_scrap) _scrap.emplace(4, 4, RenderTargetOptions{});
    if (shadowed) {
        ShadowMap().Bind();
        _copiedStill.reset();
        ClearTexels({glm::ivec2(0), glm::ivec2(1)});
        UseForShapes(_shaders.Depth()).Set("uModel", Mat4(1));
        _queue.Draw(scrap);
        _scrap->Bind();
        _shadowMap->Picture()->Bind(1);
        _sunView.emplace();
    } else {
        _scrap->Bind();
    }
    DrawSurfaces({&scrap, 1}, lighting);
    DrawSky(lighting);
    _sunView.reset();
}

}  // namespace Kestrane
