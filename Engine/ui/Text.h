#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/ui/Graphic.h"
#include "Engine/ui/Sprite.h"

namespace Kestrane {

class TextLayout;
struct TextStyle;

/// `Display` is the heavy face of titles and numbers.
KESTRANE_ENUM(FontName, Display, Body, Bold);

/// A label. It wraps and then shrinks to stay inside its rectangle, and understands the tags of text/RichText.h:
/// `<sprite name=gem>` is Icons/gem.svg or .png, and `<sprite=0>` the first of its own `sprites`.
class Text : public Graphic, public IContentSize {
public:
    Text();
    ~Text() override;

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    /// A different text also resets the characters' scales.
    void SetText(std::string text);
    /// What it shows, without tags.
    std::string PlainText() const;
    /// The characters as laid out in its rectangle now: a text shortened to fit ends in an ellipsis.
    std::string ShownText();
    float FontSize() const { return _size; }
    void SetFontSize(float size) { _size = size; }
    void SetAlignment(Alignment align) { _align = align; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    /// Off shows tags as they are written: for what players type.
    void SetRich(bool rich) { _rich = rich; }

    /// Characters as they are shown: blanks and sprites count, tags do not.
    int CharacterCount();
    float CharacterScale(int index) const;
    /// Scales one character about its middle, leaving the others in place.
    void SetCharacterScale(int index, float scale);
    /// Where a caret before that character stands: a line of no width in the object's own space.
    Rect CaretAt(int index);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Paint(Painter& painter) override;
    std::optional<Rect> PaintBounds() const override;

private:
    struct Cache;
    struct PlacedGlyph;

    Cache& Shaped();
    const TextLayout& Fitted();
    std::vector<PlacedGlyph> PlaceGlyphs();
    void PaintBackdrop(Painter& painter, const std::vector<PlacedGlyph>& glyphs) const;
    void PaintSprite(Painter& painter, const PlacedGlyph& placed) const;
    void Shorten(Vec2 box, float smallestScale);

    std::string _text;
    FontName _font = FontName::Display;
    float _size = 48;      ///< Canvas units to the em.
    float _shrink = 0.5f;  ///< The smallest share of its size at which it is shown; 1 never shrinks.
    bool _wrap = true;
    bool _capitals = false;
    bool _rich = true;
    bool _ellipsis = false;  ///< A single line of plain text that is too long even at its smallest ends in an ellipsis.
    Alignment _align = Alignment::Center;
    float _lineSpacing = 1.15f;  ///< Ems.
    float _letterSpacing = 0;    ///< Ems.
    float _outline = 0;          ///< Ems, up to about 0.16.
    Color _outlineColor{0.05f, 0.075f, 0.19f, 1};
    Vec2 _shadow{0};  ///< Ems, y up.
    Color _shadowColor{0.05f, 0.075f, 0.19f, 1};
    std::vector<Asset<Sprite>> _sprites;

    std::vector<float> _characterScales;
    std::unique_ptr<Cache> _cache;
};

}  // namespace Kestrane
