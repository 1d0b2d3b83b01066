/*
 * Turns pictures, shapes and glyphs into vertices and indices of a draw list. `Begin` must come
 * first for each graphic, as it sets the transform and the pixel densities that later calls rely
 * on. Choosing a picture sets the draw state and the area that 0..1 coordinates map to. Shapes
 * then pass through `Mesh`, which converts their vertices and extends the current batch, or a new
 * one if the state changed. When preparing, sprites are requested and replaced by white, and
 * glyphs are requested without adding a shape.
 */
#include "Engine/ui/Painter.h"

#include "Engine/ui/draw/Projection.h"
#include "Engine/ui/text/Font.h"

namespace Kestrane {
namespace {

constexpr uint32_t QuadTriangles[] = {0, 1, 2, 0, 2, 3};

/// Pop-ups and buttons swing around their resting scale; sprites keep one raster through that, and few through any other scaling.
float SteadyScale(float scale) {
    if (scale > 0.65f && scale < 1.3f) return 1;
    // Rounds up to the next half power of two, so the raster is no coarser than needed: 1.5
    // becomes 2. The floor of 0.2 keeps the logarithm finite and makes 0.25 the smallest result.
    return std::exp2(std::ceil(std::log2(std::max(scale, 0.2f)) * 2) / 2);
}

uint8_t ToByte(float channel) { return uint8_t(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

Rect PaintState::ScreenBox(const Rect& local) const { return ProjectedBox(toClip, local); }

void Painter::Begin(const PaintState& state, float restingDensity) {
    _state = state;
    _blur = state.draw.effect.blur;
    // Clip space is 2 wide across the screen, hence the half; w is taken at the object's origin
    // and kept above 0.
    const Vec2 toPixels = _screenSize / (2 * std::max(state.toClip[3].w, 1e-4f));
    // The longer of the two axes counts, so turning the object does not change its density.
    _pixelsPerUnit = std::max({glm::length(Vec2(state.toClip[0]) * toPixels), glm::length(Vec2(state.toClip[1]) * toPixels), 1e-4f});
    _rasterDensity = restingDensity * SteadyScale(_pixelsPerUnit / restingDensity);
    Use(_atlas.White());
}

void Painter::Use(const AtlasRegion& region) {
    _state.draw.texture = region.texture;
    // `Glyph` overwrites the blur, the bounds and the gain, so each choice of a picture sets them
    // afresh from what `Begin` kept.
    _state.draw.effect.blur = _blur;
    _state.draw.effect.uvBounds = _blur > 0 ? region.uv : Rect{};
    _uv = region.uv;
    _gainAndBias = {1, 0};
}

void Painter::UseSprite(const Sprite* sprite, float scale) {
    const float density = std::max(scale * _rasterDensity, 1e-3f);
    if (sprite && _purpose == Purpose::Prepare) _atlas.Prepare(*sprite, density);
    Use(sprite && _purpose == Purpose::Draw ? _atlas.Find(*sprite, density) : _atlas.White());
}

void Painter::UseTexture(const Texture& texture, bool firstRowAtBottom) {
    // The negative height flips the picture: its bottom edge then reads v = 1.
    Use({&texture, firstRowAtBottom ? WholePicture : Rect{0, 1, 1, -1}});
}

void Painter::Quad(const Rect& rect, Color top, Color bottom, const Rect& uv) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const UIVertex corners[] = {{rect.Min(), uv.Min(), bottom},
                                {{rect.Max().x, rect.y}, {uv.Max().x, uv.y}, bottom},
                                {rect.Max(), uv.Max(), top},
                                {{rect.x, rect.Max().y}, {uv.x, uv.Max().y}, top}};
    Mesh(corners, QuadTriangles);
}

void Painter::RoundedQuad(const Rect& rect, float radius, Color top, Color bottom, const Rect& uv) {
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    if (radius <= 0) return Quad(rect, top, bottom, uv);
    // Half a pixel to each side of the edge makes a ramp one pixel wide; the limit keeps the inner
    // ring from crossing the centre.
    const float feather = std::min(0.5f / _pixelsPerUnit, radius);
    // Steps for each quarter grow with the root of the radius in pixels: 16 pixels give 6, and 256
    // reach the cap of 24.
    const int steps = Clamp(CeilToInt(std::sqrt(radius * _pixelsPerUnit) * 1.5f), 2, 24);
    const auto vertexAt = [&](Vec2 position, float coverage) {
        // Outer vertices lie slightly beyond the rectangle; the clamp keeps their picture
        // coordinates inside 0..1.
        const Vec2 share = glm::clamp((position - rect.Min()) / rect.Size(), 0.0f, 1.0f);
        return UIVertex{position, uv.Min() + share * uv.Size(), Lerp(bottom, top, share.y) * Color{1, 1, 1, coverage}};
    };

    // Pairs of an opaque and a clear vertex run round the edge, a pixel apart.
    std::vector<UIVertex> vertices;
    for (int corner = 0; corner < 4; ++corner) {
        // Top right, top left, bottom left, bottom right, in step with the angle, so the ring runs
        // round without crossing itself.
        const Vec2 center = rect.Center() + (rect.Size() / 2.0f - radius) * Vec2(corner % 3 == 0 ? 1 : -1, corner < 2 ? 1 : -1);
        for (int step = 0; step <= steps; ++step) {
            const float angle = (float(corner) + float(step) / float(steps)) * Pi / 2;
            const Vec2 outward(std::cos(angle), std::sin(angle));
            vertices.push_back(vertexAt(center + outward * (radius - feather), 1));
            vertices.push_back(vertexAt(center + outward * (radius + feather), 0));
        }
    }
    std::vector<uint32_t> triangles;
    for (uint32_t i = 0; i < vertices.size(); i += 2) {
        const uint32_t next = (i + 2) % vertices.size();
        // Even vertices are opaque, odd ones clear: one triangle fans from vertex 0 over the
        // inside, two fill the ramp. The modulo joins the last pair to the first.
        triangles.insert(triangles.end(), {0, i, next, i, i + 1, next + 1, i, next + 1, next});
    }
    Mesh(vertices, triangles);
}

void Painter::Glyph(const Typeface& face, uint32_t glyph, Vec2 pen, float size, float outline, Color top, Color bottom) {
    if (_purpose == Purpose::Prepare) {
        // The call stands before the `||`, so that glyphs are still requested after one was left.
        _leftSome = !_atlas.Prepare(face, glyph) || _leftSome;
        return;
    }
    const AtlasGlyph& field = _atlas.Find(face, glyph);
    if (!field.region.texture || size <= 0) return;
    Use(field.region);
    _state.draw.effect.blur = 0;  // A wider ramp blurs a distance field.
    _state.draw.effect.uvBounds = {};

    constexpr float EmsPerValue = 2.0f * GlyphField::Spread / GlyphField::TexelsPerEm;
    // The screen pixels that one unit of field value spans, which makes the ramp a pixel wide;
    // blur lowers it and widens the ramp.
    const float gain = std::max(EmsPerValue * size * _pixelsPerUnit / (1 + 2 * _blur), 1.0f);
    // The field value at the drawn edge: 0.5 for the bare glyph, less with an outline. If a value
    // spans 40 units, an outline of 4 gives 0.4. The lower bound keeps the whole ramp above 0, and
    // so the trim below positive.
    const float edge = std::max(0.5f - outline / (EmsPerValue * size), 0.5f / gain + 0.01f);
    _gainAndBias = {gain, 0.5f - edge * gain};

    // Most of a field is empty margin, and fragments are dear: keep only what the ramp reaches.
    const Vec2 trim = Vec2((edge - 0.5f / gain) * EmsPerValue) / field.box.Size();
    const Rect uv = Rect::FromMinMax(trim, 1.0f - trim);
    const Vec2 corner = pen + (field.box.Min() + trim * field.box.Size()) * size;
    Quad(Rect::FromMinMax(corner, corner + uv.Size() * field.box.Size() * size), top, bottom, uv);
}

void Painter::Mesh(std::span<const UIVertex> vertices, std::span<const uint32_t> triangles) {
    if (triangles.empty()) return;
    // Must precede the indices, because a new batch records their present number as its start.
    CurrentBatch().count += int(triangles.size());
    // Offset by the vertices already in the list, so the new ones may only be added afterwards.
    for (const uint32_t index : triangles) _list.indices.push_back(uint32_t(_list.vertices.size()) + index);
    for (const UIVertex& vertex : vertices) _list.vertices.push_back(Convert(vertex));
}

DrawVertex Painter::Convert(const UIVertex& vertex) const {
    const Color& color = vertex.color;
    const float alpha = Clamp01(color.a) * _state.alpha;
    return {_state.toClip[0] * vertex.position.x + _state.toClip[1] * vertex.position.y + _state.toClip[3],
            _uv.Min() + vertex.uv * _uv.Size(),
            {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(_state.additive ? 0 : alpha)},
            {_gainAndBias, _state.grey}};
}

DrawList::Batch& Painter::CurrentBatch() {
    // Only the last batch may be extended; joining an earlier one would change which shape covers
    // which.
    if (_list.batches.empty() || _list.batches.back().state != _state.draw)
        _list.batches.push_back({_state.draw, int(_list.indices.size())});
    return _list.batches.back();
}

}  // namespace Kestrane
