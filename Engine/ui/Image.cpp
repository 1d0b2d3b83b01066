/*
 * Turns a sprite, or a plain rectangle, into quads and meshes for the painter. `Paint` settles the
 * effective type and hands over to the whole, sliced or tiled routine, each of which selects the
 * sprite before it sends any shapes. Those routines pass their pieces through a `Cutter`, which
 * colours them by their height in the whole image and clips them to the fill. Rounded images
 * bypass its clipping and shrink the rectangle instead, unless a partial radial fill needs the
 * wedges.
 */
#include "Engine/ui/Image.h"

#include "Engine/ui/Painter.h"

namespace Kestrane {
namespace {

/// The points with dot(point, normal) <= limit.
struct HalfPlane {
    Vec2 normal;
    float limit;
};

using ConvexArea = std::vector<HalfPlane>;

/// A slice of at most half a turn around `center`, between two angles in degrees clockwise from the top.
ConvexArea Wedge(Vec2 center, float from, float to) {
    // The normal points clockwise from the given direction. For 0 to 90 degrees the two sides
    // demand x >= center.x and y >= center.y, the upper right quarter. Past half a turn the
    // intersection would lose area, which is why `Cutter` uses two wedges.
    const auto side = [center](float degrees, float sign) {
        const Vec2 normal = Vec2(std::cos(degrees * DegToRad), -std::sin(degrees * DegToRad)) * sign;
        return HalfPlane{normal, glm::dot(center, normal)};
    };
    return {side(from, -1), side(to, 1)};
}

// Clips a convex polygon by walking its edges: points inside stay, and each edge that crosses the
// line adds a vertex with blended texture position and colour. An empty polygon stays empty.
std::vector<UIVertex> Cut(const std::vector<UIVertex>& polygon, const HalfPlane& plane) {
    std::vector<UIVertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const UIVertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float beyondA = glm::dot(a.position, plane.normal) - plane.limit, beyondB = glm::dot(b.position, plane.normal) - plane.limit;
        if (beyondA <= 0) kept.push_back(a);
        if ((beyondA <= 0) == (beyondB <= 0)) continue;
        // One end is inside and the other strictly beyond, so the divisor is never zero. Distances
        // of -1 and 3 give t = 0.25.
        const float t = beyondA / (beyondA - beyondB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    return kept;
}

/// The part of `rect` that a linear fill covers.
Rect FilledPart(const Rect& rect, FillMethod method, float amount) {
    const bool horizontal = method == FillMethod::Right || method == FillMethod::Left;
    const Vec2 share = horizontal ? Vec2(amount, 1) : Vec2(1, amount);
    // Left and Down hold on to the right or top edge and grow away from it: a quarter of a 100
    // wide rectangle filled to the left covers 75 to 100.
    return Aligned(rect, rect.Size() * share, Vec2(method == FillMethod::Left || method == FillMethod::Down));
}

// Relies on the enum listing the radial methods after all linear ones.
bool IsRadial(FillMethod method) { return method >= FillMethod::Clockwise; }

}  // namespace

/// Paints the pieces of an image, graded over the whole of it and cut to its fill.
class Image::Cutter {
public:
    Cutter(const Image& image, Painter& painter, const Rect& whole) : _image(image), _painter(painter), _whole(whole) {
        if (image._fill >= 1) return;
        if (IsRadial(image._fillMethod)) {
            const float sweep = 360 * image._fill;
            // Counter-clockwise fills end at `fillStart`, so they begin a whole sweep earlier. At
            // a fill of 0.75 from 0 degrees, clockwise gives wedges 0 to 135 and 135 to 270; the
            // other way they run from -270 to 0.
            const float from = image._fillStart - (image._fillMethod == FillMethod::Clockwise ? 0 : sweep);
            _areas = {Wedge(whole.Center(), from, from + sweep / 2), Wedge(whole.Center(), from + sweep / 2, from + sweep)};
        } else {
            const Rect part = FilledPart(whole, image._fillMethod, image._fill);
            // The rectangle as four half planes; the lower limits are negated along with their
            // normals, so x >= part.x reads -x <= -part.x.
            _areas = {{{{1, 0}, part.Max().x}, {{0, 1}, part.Max().y}, {{-1, 0}, -part.x}, {{0, -1}, -part.y}}};
        }
    }

    void Quad(const Rect& rect, const Rect& uv) const {
        if (rect.width <= 0 || rect.height <= 0) return;
        if (_areas.empty()) return _painter.Quad(rect, ColorAt(rect.Max().y), ColorAt(rect.y), uv);
        for (const ConvexArea& area : _areas) {
            std::vector<UIVertex> polygon;
            for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                const Vec2 position = rect.Min() + corner * rect.Size();
                // Each corner gets its colour before the cut, so the vertices that `Cut` adds stay
                // on the same gradient.
                polygon.push_back({position, uv.Min() + corner * uv.Size(), ColorAt(position.y)});
            }
            for (const HalfPlane& plane : area) polygon = Cut(polygon, plane);
            std::vector<uint32_t> fan;
            // Four corners give triangles 0 1 2 and 0 2 3. A piece cut down to fewer than three
            // points yields no triangles.
            for (uint32_t i = 2; i < polygon.size(); ++i) fan.insert(fan.end(), {0, i - 1, i});
            _painter.Mesh(polygon, fan);
        }
    }

    Color ColorAt(float y) const { return _image.Graded(_image.GetColor(), (y - _whole.y) / _whole.height); }

private:
    const Image& _image;
    Painter& _painter;
    Rect _whole;
    std::vector<ConvexArea> _areas;  ///< What the fill shows; empty when it is complete.
};

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite)("type", _type)("border", _border)("scale", _scale)("radius", _radius);
    fields("fill", _fill)("fillMethod", _fillMethod)("fillStart", _fillStart);
}

float Image::PreferredHeight(float width) {
    if (!_sprite) return 0;
    return EffectiveType() == ImageType::Fit ? width * _sprite->Size().y / _sprite->Size().x : _sprite->Size().y;
}

ImageType Image::EffectiveType() const {
    // Must come first: `Border` reads the sprite whenever no border of its own is set.
    if (!_sprite) return ImageType::Stretch;
    if (_type != ImageType::Auto) return _type;
    return Border() == Insets{} ? ImageType::Fit : ImageType::Sliced;
}

bool Image::IsOpaque() const { return Graphic::IsOpaque() && _fill >= 1 && _radius <= 0 && EffectiveType() != ImageType::Fit; }

void Image::Paint(Painter& painter) {
    const Rect rect = Rectangle().LaidOutRect();
    // The colour grading divides by the height, so an empty rectangle must not get further.
    if (rect.width <= 0 || rect.height <= 0 || _fill <= 0) return;
    switch (const ImageType type = EffectiveType()) {
        case ImageType::Sliced: return PaintSliced(painter, rect);
        case ImageType::Tiled: return PaintTiled(painter, rect);
        default: return PaintWhole(painter, rect, type);
    }
}

void Image::PaintWhole(Painter& painter, Rect rect, ImageType type) const {
    Rect uv = Painter::WholePicture;
    if (_sprite) {
        const Vec2 ratio = rect.Size() / _sprite->Size();
        // For a 100 x 100 sprite in 400 x 200 the ratios are 4 and 2. Fit takes 2 and draws 200 x
        // 200 in the middle; Cover takes 4 and shows the middle half of the picture's height.
        const float scale = type == ImageType::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
        if (type == ImageType::Fit) rect = Aligned(rect, _sprite->Size() * scale, Vec2(0.5f));
        if (type == ImageType::Cover) uv = Aligned(uv, ratio / scale, Vec2(0.5f));
        painter.UseSprite(&*_sprite, scale);
    }
    const Cutter cutter(*this, painter, rect);
    if (_radius <= 0 || (_fill < 1 && IsRadial(_fillMethod))) return cutter.Quad(rect, uv);
    // `Describe` exposes the field without the clamp in `SetFillAmount`, and a value above 1 would
    // enlarge the part.
    const float fill = std::min(_fill, 1.0f);
    const Rect part = FilledPart(rect, _fillMethod, fill);
    painter.RoundedQuad(part, _radius, cutter.ColorAt(part.Max().y), cutter.ColorAt(part.y), FilledPart(uv, _fillMethod, fill));
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const {
    const Insets border = Border();
    // Corners that do not fit shrink on both axes alike, so a pill stays round at any size.
    const Vec2 room = rect.Size() / glm::max(border.Total(), 1e-3f);
    const float scale = std::min({_scale, room.x, room.y});
    // Four grid lines per axis bound nine cells. Corners keep the border's scaled size while the
    // cells between them stretch; a border side of zero gives empty cells, which `Quad` drops.
    const Vec2 points[] = {rect.Min(), rect.Min() + border.Low() * scale, rect.Max() - border.High() * scale, rect.Max()};
    const Vec2 uvs[] = {Vec2(0), border.Low() / _sprite->Size(), 1.0f - border.High() / _sprite->Size(), Vec2(1)};

    painter.UseSprite(&*_sprite, scale);
    const Cutter cutter(*this, painter, rect);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            cutter.Quad(Rect::FromMinMax({points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}),
                        Rect::FromMinMax({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}));
        }
    }
}

void Image::PaintTiled(Painter& painter, const Rect& rect) const {
    constexpr float MostTilesPerSide = 128;
    // The lower bound limits the loops to about 128 steps per side and keeps the step above zero:
    // tiles of 1 unit across 1280 become 10 units.
    const Vec2 tile = glm::max(_sprite->Size() * _scale, rect.Size() / MostTilesPerSide);
    painter.UseSprite(&*_sprite, _scale);
    const Cutter cutter(*this, painter, rect);
    for (float y = 0; y < rect.height; y += tile.y) {
        for (float x = 0; x < rect.width; x += tile.x) {
            // The last row and column are cropped, not squeezed: 250 units with tiles of 100 end
            // in a piece 50 wide that shows half the picture.
            const Vec2 size = glm::min(tile, rect.Size() - Vec2(x, y));
            cutter.Quad({rect.x + x, rect.y + y, size.x, size.y}, Rect::FromMinMax(Vec2(0), size / tile));
        }
    }
}

}  // namespace Kestrane
