#pragma once

#include "Engine/ui/Graphic.h"
#include "Engine/ui/Sprite.h"

namespace Kestrane {

/// How a sprite meets a rectangle of other proportions. `Auto` slices a sprite that has a border and fits any other.
/// `Fit` keeps the proportions inside the rectangle; `Cover` keeps them and crops.
KESTRANE_ENUM(ImageType, Auto, Fit, Cover, Stretch, Sliced, Tiled);

/// The direction in which an image grows with its fill amount. The radial ones start at `fillStart`.
KESTRANE_ENUM(FillMethod, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// A sprite, or without one a plain rectangle, tinted by its colour.
class Image : public Graphic, public IContentSize {
public:
    void Describe(Fields& fields) override;

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    void SetType(ImageType type) { _type = type; }
    float FillAmount() const { return _fill; }
    void SetFillAmount(float amount) { _fill = Clamp01(amount); }

    float PreferredWidth() override { return _sprite ? _sprite->Size().x : 0; }
    float PreferredHeight(float width) override;
    void Paint(Painter& painter) override;
    /// Not while it is partly filled, has rounded corners or leaves bars beside a fitted sprite.
    bool IsOpaque() const override;

private:
    class Cutter;

    ImageType EffectiveType() const;
    Insets Border() const { return _border.value_or(_sprite->Border()); }
    void PaintWhole(Painter& painter, Rect rect, ImageType type) const;
    void PaintSliced(Painter& painter, const Rect& rect) const;
    void PaintTiled(Painter& painter, const Rect& rect) const;

    Asset<Sprite> _sprite;
    ImageType _type = ImageType::Auto;
    std::optional<Insets> _border;  ///< Replaces the sprite's own, in the sprite's units.
    float _scale = 1;               ///< Of the border and of tiles.
    float _radius = 0;              ///< Rounds the corners of a plain, fitted, covering or stretched image; canvas units.
    float _fill = 1;
    FillMethod _fillMethod = FillMethod::Right;
    float _fillStart = 0;  ///< Degrees clockwise from the top.
};

}  // namespace Kestrane
