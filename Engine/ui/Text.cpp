/*
 * Shapes a string into glyphs, fits them to the rectangle and paints them, keeping each result
 * until its inputs change. Shaped redoes the glyphs when the text or style differs from the cached
 * one. Fitted builds on it, choosing line breaks and scale for the current box and calling Shorten
 * when an ellipsis is wanted. PlaceGlyphs turns the fitted lines into positions in the object's
 * space, which Paint and CaretAt share, so the caret agrees with what is drawn.
 */
#include "Engine/ui/Text.h"

#include "Engine/core/Strings.h"
#include "Engine/ui/Painter.h"
#include "Engine/ui/text/TextLayout.h"
#include "Engine/ui/text/Utf8.h"

namespace Kestrane {
namespace {

const Font* FontOf(FontName name) {
    // Looked up once, at the first call. The order has to match FontName, whose value is the
    // index.
    static const Font* const fonts[] = {Font::Find("Display"), Font::Find("Body"), Font::Find("Bold")};
    return fonts[int(name)];
}

}  // namespace

/// The layout and what it was made from. Comparing instead of flagging lets an animator write the fields directly.
struct Text::Cache {
    TextLayout layout;
    std::string text;
    TextStyle style;
    bool rich = true;
    std::map<std::string, Asset<Sprite>> icons;

    float naturalWidth = 0;
    std::optional<Vec2> measured;  ///< A width, and the height at it.
    std::optional<std::tuple<Vec2, bool, float, bool>> fitted;
    bool shortened = false;  ///< The layout holds the start of the text and an ellipsis.
};

/// In the object's own space, with shrinking and the character's scale applied.
struct Text::PlacedGlyph {
    const TextGlyph* glyph;
    Vec2 pen;
    float size;
    Rect cell;  ///< Its advance by one em, around the middle of the capitals.
};

Text::Text() : _cache(std::make_unique<Cache>()) {}
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text)("font", _font)("size", _size)("shrink", _shrink)("wrap", _wrap)("capitals", _capitals)("rich", _rich);
    fields("align", _align)("lineSpacing", _lineSpacing)("letterSpacing", _letterSpacing)("sprites", _sprites);
    fields("outline", _outline)("outlineColor", _outlineColor)("shadow", _shadow)("shadowColor", _shadowColor)("ellipsis", _ellipsis);
}

void Text::SetText(std::string text) {
    // Compared before the move below. Setting the same text again keeps the scales, so an
    // animation of the characters runs on.
    if (text != _text) _characterScales.clear();
    _text = std::move(text);
}

std::string Text::PlainText() const { return _rich ? StripRichText(_text) : _text; }

Text::Cache& Text::Shaped() {
    Cache& cache = *_cache;
    const TextStyle style{FontOf(_font), _size, _lineSpacing, _letterSpacing, _capitals};
    if (cache.style == style && cache.rich == _rich && cache.text == _text) return cache;
    cache.style = style;
    cache.rich = _rich;
    cache.text = _text;

    std::vector<TextSpan> spans = _rich ? ParseRichText(_text) : std::vector<TextSpan>(1);
    if (!_rich) spans[0].characters = DecodeUtf8(_text);
    cache.layout.Shape(std::move(spans), style);
    cache.naturalWidth = cache.layout.Measure(TextLayout::Unbounded).x;
    // All that was derived from the old glyphs goes with them; an empty `fitted` makes the next
    // Fitted call fit again.
    cache.measured.reset();
    cache.fitted.reset();
    cache.shortened = false;
    return cache;
}

const TextLayout& Text::Fitted() {
    Cache& cache = Shaped();
    const Vec2 size = Rectangle().LaidOutRect().Size();
    // A side of zero, as before the first layout, counts as unbounded, so that the text is not
    // shrunk into nothing.
    const Vec2 box = glm::mix(Vec2(TextLayout::Unbounded), size, glm::greaterThan(size, Vec2(0)));
    if (const std::tuple wanted(box, _wrap, _shrink, _ellipsis); cache.fitted != wanted) {
        if (cache.shortened) {
            // The emptied copy no longer equals the text, which forces Shaped to start over.
            cache.text.clear();  // Shaped whole again, for a box that may hold it now.
            Shaped();
        }
        const float smallest = Clamp(_shrink, 0.05f, 1);
        cache.layout.Fit(box, _wrap, smallest);
        // Half a unit of tolerance keeps rounding from cutting a text that just fits.
        if (_ellipsis && !_wrap && !_rich && cache.layout.Size().x * cache.layout.Scale() > box.x + 0.5f) Shorten(box, smallest);
        // Stored last, because Shaped above clears it.
        cache.fitted = wanted;
    }
    return cache.layout;
}

/// Shapes the longest start of the text that, with an ellipsis after it, fits `box` at the smallest scale, and fits that.
void Text::Shorten(Vec2 box, float smallestScale) {
    Cache& cache = *_cache;
    const std::u32string characters = DecodeUtf8(_text);
    const auto shape = [&](size_t kept) {
        // Blanks at the cut are dropped, so that the ellipsis follows a letter directly.
        std::u32string start = characters.substr(0, kept);
        while (!start.empty() && start.back() == U' ') start.pop_back();
        std::vector<TextSpan> spans(1);
        spans[0].characters = start + U'\u2026';
        cache.layout.Shape(std::move(spans), cache.style);
        return cache.layout.Measure(TextLayout::Unbounded).x * smallestScale <= box.x;
    };
    // Halves the gap until the two are neighbours: if 6 of 10 characters fit, it tries 5, 7 and 6.
    // With `low` at 0 the ellipsis stands alone, even in a box too narrow for it.
    size_t low = 0, high = characters.size();  // The start of `low` characters fits; that of `high` does not.
    while (high - low > 1) {
        const size_t middle = (low + high) / 2;
        (shape(middle) ? low : high) = middle;
    }
    // The last attempt may have been one that did not fit, so the chosen start is shaped again.
    shape(low);
    cache.layout.Fit(box, false, smallestScale);
    // The cache still holds the whole text as its source, so Shaped takes the short layout for
    // current. This flag is how Fitted knows to undo it when the box or a setting changes.
    cache.shortened = true;
}

// Measured on the whole text and kept, so a shortened label still asks for the width it would need
// in full.
float Text::PreferredWidth() { return Shaped().naturalWidth; }

float Text::PreferredHeight(float width) {
    Cache& cache = Shaped();
    // Without wrapping the height does not depend on the width, so all widths share one
    // measurement.
    if (!_wrap || width <= 0) width = TextLayout::Unbounded;
    if (!cache.measured || cache.measured->x != width) cache.measured = Vec2(width, cache.layout.Measure(width).y);
    return cache.measured->y;
}

std::string Text::ShownText() {
    std::u32string shown;
    for (const TextGlyph& glyph : Fitted().Glyphs()) shown += glyph.character;
    return EncodeUtf8(shown);
}

int Text::CharacterCount() { return int(Shaped().layout.Glyphs().size()); }

// A negative index becomes a huge one in the cast and gives 1 as well.
float Text::CharacterScale(int index) const { return size_t(index) < _characterScales.size() ? _characterScales[index] : 1; }

void Text::SetCharacterScale(int index, float scale) {
    if (index < 0) return;
    if (size_t(index) >= _characterScales.size()) _characterScales.resize(index + 1, 1);
    _characterScales[index] = scale;
}

std::vector<Text::PlacedGlyph> Text::PlaceGlyphs() {
    const TextLayout& layout = Fitted();
    const float shrink = layout.Scale();
    std::vector<PlacedGlyph> placed;
    placed.reserve(layout.Glyphs().size());
    for (const TextLine& line : layout.Lines()) {
        // Aligned with the line's own width but the height of the whole text: lines shift sideways
        // one by one, while the block's top is the same for all. The pens carry each line's
        // distance from that top.
        const Rect block = Aligned(Rectangle().LaidOutRect(), Vec2(line.width, layout.Size().y) * shrink, AlignmentPoint(_align));
        for (size_t i = line.first; i < line.end; ++i) {
            const TextGlyph& glyph = layout.Glyphs()[i];
            const Vec2 toMiddle = Vec2(glyph.advance, glyph.size * layout.CapitalHeight()) / 2.0f;
            // The middle depends on the shrinking alone, and the character's scale then works
            // outwards from it. With an advance of 20 and a shrink of 0.5 the cell is 10 wide; a
            // character scale of 2 makes it 20 around the same point, and the neighbours stay put.
            const Vec2 middle = Vec2(block.x, block.Max().y) + (glyph.pen + toMiddle) * shrink;
            const float scale = shrink * std::max(CharacterScale(int(i)), 0.0f);
            const Vec2 half = Vec2(glyph.advance, glyph.size) * scale / 2.0f;
            placed.push_back(
                {&glyph, middle + (glyph.offset - toMiddle) * scale, glyph.size * scale, Rect::FromMinMax(middle - half, middle + half)});
        }
    }
    return placed;
}

Rect Text::CaretAt(int index) {
    const Rect rect = Rectangle().LocalRect();
    const std::vector<PlacedGlyph> glyphs = PlaceGlyphs();
    if (glyphs.empty()) return Aligned(rect, {0, _size}, AlignmentPoint(_align));
    const Rect& cell = glyphs[Clamp(index, 0, int(glyphs.size()) - 1)].cell;
    // An index past the last character puts the caret at that character's right edge.
    return {index >= int(glyphs.size()) ? cell.Max().x : cell.x, cell.y, 0, cell.height};
}

std::optional<Rect> Text::PaintBounds() const {
    const Rect rect = Rectangle().LaidOutRect();
    // Shadows, outlines and enlarged characters reach beyond the rectangle; at a size of 48 this
    // leaves 96 units on each side.
    const float overhang = 2 * _size;
    return Insets{overhang, overhang, overhang, overhang}.Grow(rect);
}

void Text::Paint(Painter& painter) {
    const std::vector<PlacedGlyph> glyphs = PlaceGlyphs();
    PaintBackdrop(painter, glyphs);
    for (const PlacedGlyph& placed : glyphs) {
        const TextSpan& span = *placed.glyph->span;
        if (span.kind == TextSpan::Kind::Sprite) PaintSprite(painter, placed);
        if (!placed.glyph->face) continue;
        // The span's own colour still fades with the label.
        const Color color = span.color ? span.color->WithAlpha(span.color->a * Alpha()) : GetColor();
        painter.Glyph(*placed.glyph->face, placed.glyph->index, placed.pen, placed.size, 0, color, Graded(color, 0));
    }
}

/// Marks, shadows and outlines, each for the whole text in turn, so that none of them covers a neighbouring letter.
void Text::PaintBackdrop(Painter& painter, const std::vector<PlacedGlyph>& glyphs) const {
    const Color fade{1, 1, 1, Alpha()};
    painter.UseSprite(nullptr);
    for (const PlacedGlyph& placed : glyphs) {
        if (const std::optional<Color>& mark = placed.glyph->span->mark) painter.Quad(placed.cell, *mark * fade);
    }
    const auto paintLayer = [&](Vec2 offset, Color color) {
        for (const auto& [glyph, pen, size, cell] : glyphs) {
            // Offset and outline are in ems, so they follow each character's size: an outline of
            // 0.1 is 4 units at 40. The shadow gets the outline's width too, to match the outlined
            // letter.
            if (glyph->face) painter.Glyph(*glyph->face, glyph->index, pen + offset * size, size, _outline * size, color, color);
        }
    };
    if (_shadow != Vec2(0)) paintLayer(_shadow, _shadowColor * fade);
    if (_outline > 0) paintLayer(Vec2(0), _outlineColor * fade);
}

void Text::PaintSprite(Painter& painter, const PlacedGlyph& placed) const {
    const TextSpan& span = *placed.glyph->span;
    const std::optional<int> index = ParseInt(span.sprite);
    // The entry is stored whatever the load gives, so a missing icon is not looked for again at
    // every paint.
    if (!index && !_cache->icons.contains(span.sprite)) _cache->icons[span.sprite] = Asset<Sprite>::TryLoad("Icons/" + span.sprite);
    const Asset<Sprite> sprite = !index                             ? _cache->icons[span.sprite]
                                 : size_t(*index) < _sprites.size() ? _sprites[*index]
                                                                    : Asset<Sprite>{};
    if (!sprite || placed.size <= 0) return;

    // The longer side fills the cell's width: a sprite of 64 by 32 in a cell 48 wide is drawn at
    // 48 by 24, centred.
    const float scale = placed.cell.width / std::max(sprite->Size().x, sprite->Size().y);
    painter.UseSprite(&*sprite, scale);
    painter.Quad(Aligned(placed.cell, sprite->Size() * scale, Vec2(0.5f)), span.color.value_or(Color::White) * Color{1, 1, 1, Alpha()});
}

}  // namespace Kestrane
