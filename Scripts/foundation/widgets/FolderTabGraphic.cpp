/*
 * Turns a rectangle into a textured mesh of a folder outline and hands it to the painter. The
 * rectangle gives six corners and the sprite's borders become slices along both axes. The
 * triangulation then lays a rim of quads along the outline and a fan inside it. All of this uses
 * coordinates that start at the rectangle's bottom left, and the vertices move to their real
 * position at the very end.
 */
#include "Scripts/foundation/widgets/FolderTabGraphic.h"

namespace Kestrane {
namespace {

constexpr float BufferTexels = 1;  // Keeps the fill and the rim from sampling each other at their seam.

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Share(float part, float whole) { return whole > 0 ? Clamp01(part / whole) : 0; }

Vec2 IntersectLines(Vec2 p1, Vec2 d1, Vec2 p2, Vec2 d2, Vec2 fallback) {
    return std::abs(Cross(d1, d2)) < 0.00001f ? fallback : p1 + d1 * (Cross(p2 - p1, d2) / Cross(d1, d2));
}

/// A nine-slice along one axis: the borders in canvas units, and where the sprite's centre lies in it.
struct Slices {
    float low = 0, high = 0;
    float innerMin = 0, innerMax = 1;
    float texel = 0;

    /// With the borders squeezed to fit a length.
    Slices Within(float length) const {
        // Borders of 30 and 20 in a length of 25 are halved to 15 and 10. The texture coordinates
        // stay, so the border is compressed rather than cropped.
        const float squeeze = low + high > length ? length / (low + high) : 1;
        return {low * squeeze, high * squeeze, innerMin, innerMax, texel};
    }

    // Each border band covers its own part of the texture, and the rest covers the centre. With
    // `low` 20 and `innerMin` 0.25, a point at 10 gives 0.125.
    float Outer(float at, float length) const {
        if (low > 0 && at <= low) return innerMin * Share(at, low);
        if (high > 0 && length - at <= high) return Lerp(innerMax, 1, 1 - (length - at) / high);
        return Inner(at, length, 0);
    }

    /// At the seam, `nudge` +1 steps into the centre and -1 into the border.
    float Inner(float at, float length, float nudge) const {
        const float t = Share(at - low, length - low - high);
        // A side without a border has no seam to step away from. With `innerMin` 0.25 and a texel
        // of 1/64, the fill starts at about 0.266 and the rim ends at about 0.234.
        const float inward = t <= 0.001f && low > 0 ? 1 : t >= 0.999f && high > 0 ? -1 : 0;
        return Lerp(innerMin, innerMax, t) + inward * nudge * texel * BufferTexels;
    }
};

Slices SliceAxis(float lowBorder, float highBorder, float spriteLength, float scale) {
    // Borders of 1 or less take no room on the canvas, though the centre still begins after them
    // in the texture.
    const auto inCanvas = [scale](float border) { return border > 1 ? border * scale : 0; };
    return {inCanvas(lowBorder), inCanvas(highBorder), lowBorder / spriteLength, 1 - highBorder / spriteLength, 1 / spriteLength};
}

/// The folder's outline, counter-clockwise from the bottom left, and the band of border along it.
struct FolderOutline {
    struct Spoke {
        Vec2 outer, inner;
    };

    Vec2 size;
    std::array<Vec2, 6> corners;
    Slices across, up;

    float ColumnTop(float x) const { return Lerp(size.y, corners[3].y, x > corners[3].x ? 1 : InverseLerp(corners[4].x, corners[3].x, x)); }
    float Thickness(size_t edge) const { return std::array{up.low, across.high, up.high, up.high, up.high, across.low}[edge]; }
    Vec2 Direction(size_t edge) const { return Normalized(corners[(edge + 1) % 6] - corners[edge]); }
    // A quarter turn to the left points into the folder, because the corners run
    // counter-clockwise.
    Vec2 Inset(size_t edge) const { return Vec2{-Direction(edge).y, Direction(edge).x} * Thickness(edge); }

    // The inset edges of both adjoining sides are crossed, so bands of different thickness meet in
    // a mitre. Sides in one line have no crossing and use the midpoint.
    Vec2 InnerCorner(size_t corner) const {
        const size_t before = (corner + 5) % 6;
        const Vec2 a = corners[corner] + Inset(before), b = corners[corner] + Inset(corner);
        return IntersectLines(a, Direction(before), b, Direction(corner), (a + b) / 2.0f);
    }

    /// One spoke at each corner, and one more where a square corner's patch of the sprite ends.
    std::vector<Spoke> Ring() const {
        // The patch lengths at the start and end of each edge, in outline order. The shoulder and
        // the tab's top have one each, where they meet an upright side, and the sloping flank has
        // none.
        const std::array<Vec2, 6> patches{
            {{across.low, across.high}, {up.low, up.high}, {across.high, 0}, {0, 0}, {0, across.low}, {up.high, up.low}}};
        std::vector<Spoke> ring;
        for (size_t edge = 0; edge < 6; ++edge) {
            const float length = glm::distance(corners[edge], corners[(edge + 1) % 6]);
            const Slices patch = Slices{patches[edge].x, patches[edge].y}.Within(length);
            const auto addAt = [&](float distance) {
                const Vec2 outer = corners[edge] + Direction(edge) * distance;
                ring.push_back({outer, outer + Inset(edge)});
            };
            ring.push_back({corners[edge], InnerCorner(edge)});
            if (patch.low > 0 && patch.low < length) addAt(patch.low);
            // When the two patches fill the edge, both spokes would fall on one point, so the
            // second is left out.
            if (patch.high > 0 && length > patch.low + patch.high) addAt(length - patch.high);
        }
        return ring;
    }

    // Vertically the sprite spans the column under the outline, so its top border follows the
    // shoulder and the flank. A low column may need the borders squeezed again.
    Vec2 OuterUv(Vec2 p) const { return {across.Outer(p.x, size.x), up.Within(ColumnTop(p.x)).Outer(p.y, ColumnTop(p.x))}; }
    Vec2 FillUv(Vec2 p) const { return {across.Inner(p.x, size.x, 1), up.Inner(p.y, size.y, 1)}; }
    Vec2 RimUv(const Spoke& spoke) const {
        const float top = ColumnTop(spoke.outer.x);
        return {across.Inner(spoke.inner.x, size.x, -1), up.Within(top).Inner(spoke.inner.y, top, -1)};
    }
};

void AddFan(FolderTabGraphic::Shape& shape, uint32_t first, uint32_t count) {
    // A fan needs a first point that sees the others. Both callers start at the bottom left, from
    // which the inward corner at the flank's foot hides nothing.
    for (uint32_t k = 1; k + 1 < count; ++k) shape.triangles.insert(shape.triangles.end(), {first, first + k + 1, first + k});
}

FolderTabGraphic::Shape Triangulate(const FolderOutline& outline) {
    FolderTabGraphic::Shape shape;
    // This is also the path without a sprite, as default slices have no borders.
    if (outline.across.low + outline.across.high + outline.up.low + outline.up.high == 0) {
        for (const Vec2& corner : outline.corners) shape.vertices.push_back({corner, outline.FillUv(corner)});
        AddFan(shape, 0, 6);
        return shape;
    }
    const std::vector<FolderOutline::Spoke> ring = outline.Ring();
    // The vertices lie in three runs of `count`: the outline, the fill's edge and the rim's inner
    // edge. The last two share positions but need different texture coordinates, so they cannot be
    // merged.
    const uint32_t count = uint32_t(ring.size()), rim = 2 * count;
    for (const auto& spoke : ring) shape.vertices.push_back({spoke.outer, outline.OuterUv(spoke.outer)});
    for (const auto& spoke : ring) shape.vertices.push_back({spoke.inner, outline.FillUv(spoke.inner)});
    for (const auto& spoke : ring) shape.vertices.push_back({spoke.inner, outline.RimUv(spoke)});
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t next = (i + 1) % count;
        shape.triangles.insert(shape.triangles.end(), {i, rim + next, next, i, rim + i, rim + next});
    }
    AddFan(shape, count, count);
    return shape;
}

}  // namespace

void FolderTabGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("m_Sprite", _sprite)("m_PixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
    fields("_tabWidth", _tabWidth)("_tabAngleDegrees", _tabAngleDegrees)("_notchDepth", _notchDepth);
}

FolderTabGraphic::Shape FolderTabGraphic::BuildShape(const Rect& rect) const {
    if (rect.width <= 0 || rect.height <= 0) return {};
    // In a rectangle 100 high with the default tab, the shoulder lies at 60 and the flank runs
    // from x 40 at the top to x 80 at its foot.
    const float shoulder = rect.height - _notchDepth, flankFoot = _tabWidth + _notchDepth / std::tan(_tabAngleDegrees * DegToRad);
    FolderOutline outline{
        rect.Size(),
        {{{0, 0}, {rect.width, 0}, {rect.width, shoulder}, {flankFoot, shoulder}, {_tabWidth, rect.height}, {0, rect.height}}}};
    if (_sprite) {
        const Insets& border = _sprite->Border();
        outline.across = SliceAxis(border.left, border.right, _sprite->Size().x, BorderScale()).Within(rect.width);
        outline.up = SliceAxis(border.bottom, border.top, _sprite->Size().y, BorderScale()).Within(rect.height);
    }
    Shape shape = Triangulate(outline);
    for (UIVertex& vertex : shape.vertices) {
        // The gradient needs the height within the rectangle, so the colour is set before the
        // vertex moves.
        vertex.color = Graded(GetColor(), vertex.position.y / rect.height);
        vertex.position += rect.Min();
    }
    return shape;
}

void FolderTabGraphic::Paint(Painter& painter) {
    const Shape shape = BuildShape(Rectangle().LaidOutRect());
    painter.UseSprite(_sprite.Get(), BorderScale());
    painter.Mesh(shape.vertices, shape.triangles);
}

}  // namespace Kestrane
