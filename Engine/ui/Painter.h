#pragma once

#include <span>

#include "Engine/core/Math.h"
#include "Engine/ui/draw/Atlas.h"
#include "Engine/ui/draw/DrawList.h"

namespace Kestrane {

/// A corner of a graphic's mesh.
struct UIVertex {
    Vec2 position{0};  ///< In the graphic's own space.
    Vec2 uv{0};        ///< 0..1 over the picture in use, from its bottom left corner.
    Color color;
};

/// What the objects around a graphic do to it.
struct PaintState {
    Mat4 worldToClip{1};
    Mat4 toClip{1};  ///< From the object's own space.
    float alpha = 1;
    float grey = 0;
    bool additive = false;
    DrawState draw;

    /// The box in screen pixels around a rectangle of the object's own space.
    Rect ScreenBox(const Rect& local) const;
};

/// What a `Graphic` draws with: choose a picture, then add shapes, which later ones cover.
class Painter {
public:
    static constexpr Rect WholePicture{0, 0, 1, 1};
    /// `Draw` makes a picture or glyph that is missing at once; `Prepare` has it made for a later frame and draws nothing with it.
    enum class Purpose { Draw, Prepare };

    Painter(DrawList& list, Atlas& atlas, Vec2 screenSize, Purpose purpose = Purpose::Draw)
        : _list(list), _atlas(atlas), _screenSize(screenSize), _purpose(purpose) {}

    /// `scale` is how many times its own size the sprite is shown, which decides how finely it is rasterised. Null is plain white.
    void UseSprite(const Sprite* sprite, float scale = 1);
    /// A premultiplied texture. A rendered one has its first row at the bottom.
    void UseTexture(const Texture& texture, bool firstRowAtBottom);

    void Quad(const Rect& rect, Color color, const Rect& uv = WholePicture) { Quad(rect, color, color, uv); }
    void Quad(const Rect& rect, Color top, Color bottom, const Rect& uv);
    /// With smooth edges; a radius of half the side or more makes a disc.
    void RoundedQuad(const Rect& rect, float radius, Color top, Color bottom, const Rect& uv);
    void Mesh(std::span<const UIVertex> vertices, std::span<const uint32_t> triangles);
    /// A glyph with `size` units to the em, grown by `outline` units on every side. Ends the use of the chosen picture.
    void Glyph(const Typeface& face, uint32_t glyph, Vec2 pen, float size, float outline, Color top, Color bottom);

    /// Screen pixels to one unit of the graphic's own space.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetAdditive(bool additive) { _state.additive = additive; }

    /// For the canvas: starts a graphic. `restingDensity` is the pixels per unit of its canvas.
    void Begin(const PaintState& state, float restingDensity);
    /// While preparing: whether some glyph was left for a later frame.
    bool LeftSome() const { return _leftSome; }

private:
    void Use(const AtlasRegion& region);
    DrawVertex Convert(const UIVertex& vertex) const;
    DrawList::Batch& CurrentBatch();

    DrawList& _list;
    Atlas& _atlas;
    Vec2 _screenSize;
    Purpose _purpose;
    bool _leftSome = false;
    PaintState _state;
    float _pixelsPerUnit = 1;
    float _rasterDensity = 1;
    float _blur = 0;
    Rect _uv;
    Vec2 _gainAndBias{1, 0};
};

}  // namespace Kestrane
