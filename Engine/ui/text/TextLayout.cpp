/*
 * Turns styled spans into positioned glyphs in two stages. Shape runs once per text and fills
 * _glyphs with sizes and advances; Fit can then run for box after box, searching for a scale,
 * breaking the glyphs into _lines and setting their pens. Wrap does the breaking for both Fit and
 * Measure without changing the layout. Fit has to follow Shape, which empties _lines, and the
 * style needs a font.
 */
#include "Engine/ui/text/TextLayout.h"

#include <algorithm>

#include "Engine/ui/text/Utf8.h"

namespace Kestrane {
namespace {

constexpr float Tolerance = 0.05f;  ///< Canvas units by which a text may exceed its box, so that a measured size always fits.
constexpr int ShrinkSteps = 7;

bool IsControl(char32_t character) { return character < ' ' || character == 0x7F; }

}  // namespace

void TextLayout::Shape(std::vector<TextSpan> spans, const TextStyle& style) {
    _style = style;
    // The glyphs point into _spans, so it must not grow or shrink before the next Shape.
    _spans = std::move(spans);
    _glyphs.clear();
    _lines.clear();
    for (TextSpan& span : _spans) {
        const float size = span.size.Resolve(style.size);
        if (style.capitals) std::ranges::transform(span.characters, span.characters.begin(), ToCapital);
        switch (span.kind) {
            case TextSpan::Kind::Characters: ShapeCharacters(span, size); break;
            case TextSpan::Kind::Sprite: _glyphs.push_back({.span = &span, .size = size, .advance = size * SpriteEms}); break;
            case TextSpan::Kind::Space: _glyphs.push_back({.span = &span, .size = size, .advance = span.space.Resolve(size)}); break;
        }
    }
}

void TextLayout::ShapeCharacters(const TextSpan& span, float size) {
    const Font* named = Font::Find(span.font);
    const Font& family = named ? *named : *_style.font;
    const Font& font = span.bold ? family.Bold() : family;
    for (std::u32string_view rest = span.characters; !rest.empty();) {
        if (IsControl(rest[0])) {
            _glyphs.push_back({.span = &span, .character = rest[0], .size = size, .advance = rest[0] == '\t' ? size : 0});
            rest.remove_prefix(1);
            continue;
        }
        const Typeface& face = font.FaceFor(rest[0]);
        // The run holds at least rest[0], which is no control character and has this face, so the
        // loop always advances.
        const auto end = std::ranges::find_if(rest, [&](char32_t c) { return IsControl(c) || &font.FaceFor(c) != &face; });
        const std::u32string_view run(rest.begin(), end);
        for (const ShapedGlyph& glyph : face.Shape(run)) {
            const float advance = (glyph.advance + _style.letterSpacing) * size;
            _glyphs.push_back({&span, &face, glyph.index, run[glyph.character], size, advance, glyph.offset * size});
        }
        rest.remove_prefix(run.size());
    }
}

TextLine TextLayout::TakeLine(size_t first, float width, bool& splitsWord) const {
    TextLine line{first, first, 0};
    TextLine toLastBlank = line;
    for (float x = 0; line.end < _glyphs.size(); ++line.end) {
        const TextGlyph& glyph = _glyphs[line.end];
        x += glyph.advance;
        // A line owns the break that ends it, and a break at the very end of the text opens no
        // further line.
        if (glyph.character == '\n') return {first, line.end + 1, line.width};
        if (glyph.character == ' ') {
            // Blanks never overflow a line. With advances of 3 and a width of 10, "ab cd" reaches
            // 9 at the blank and 12 at c, so the line is [0, 3) with a width of 6.
            toLastBlank = {first, line.end + 1, line.width};
        } else if (x <= width + Tolerance || line.end == first) {
            // The first glyph is taken however wide it is; otherwise Wrap would never advance.
            line.width = x;
        } else {
            // With no word finished before this one, it is cut here, which Fit counts as not
            // fitting.
            splitsWord = splitsWord || toLastBlank.width == 0;
            return toLastBlank.width > 0 ? toLastBlank : line;
        }
    }
    return line;
}

float TextLayout::LargestSize(const TextLine& line) const {
    float largest = 0;
    for (size_t i = line.first; i < line.end; ++i) {
        // A break lends its size only to a line that is otherwise empty.
        if (_glyphs[i].character != '\n' || i == line.first) largest = std::max(largest, _glyphs[i].size);
    }
    return largest;
}

TextLayout::Wrapping TextLayout::Wrap(float width) const {
    Wrapping wrapping;
    for (size_t first = 0; first < _glyphs.size(); first = wrapping.lines.back().end) {
        const TextLine& line = wrapping.lines.emplace_back(TakeLine(first, width, wrapping.splitsWord));
        wrapping.size = {std::max(wrapping.size.x, line.width), wrapping.size.y + LargestSize(line) * _style.lineSpacing};
    }
    return wrapping;
}

Vec2 TextLayout::Measure(float width) const { return Wrap(width).size; }

void TextLayout::Fit(Vec2 box, bool wrap, float smallestScale) {
    // Wrapping the unscaled text at box.x / scale equals wrapping the scaled text at box.x: at 0.5
    // a box of 100 takes lines of 200.
    const auto wrapAt = [&](float scale) { return Wrap(wrap ? box.x / scale : Unbounded); };
    const auto fits = [&](float scale) {
        const Wrapping wrapping = wrapAt(scale);
        // A single line needs room only for its letters, not for the gap to a next line.
        const float height = wrapping.lines.size() == 1 ? wrapping.size.y / _style.lineSpacing * CapitalHeight() : wrapping.size.y;
        return !wrapping.splitsWord && wrapping.size.x * scale <= box.x + Tolerance && height * scale <= box.y + Tolerance;
    };
    _scale = 1;
    if (smallestScale < 1 && !fits(1)) {
        // The smallest scale is taken untested, so a text that fits at no scale overflows. Each
        // halved step is added only if the text still fits.
        _scale = smallestScale;
        float step = (1 - smallestScale) / 2;
        for (int i = 0; i < ShrinkSteps; ++i, step /= 2) _scale += fits(_scale + step) ? step : 0;
    }
    Wrapping wrapping = wrapAt(_scale);
    _lines = std::move(wrapping.lines);
    _size = wrapping.size;
    PlaceGlyphs();
}

void TextLayout::PlaceGlyphs() {
    float top = 0;
    for (const TextLine& line : _lines) {
        const float size = LargestSize(line);
        // At size 20 with a spacing of 1.2 and capitals of 0.7 the baseline is 19 below the top,
        // leaving 5 above and below the capitals in a line of 24.
        Vec2 pen(0, top - size * (_style.lineSpacing + CapitalHeight()) / 2);
        for (size_t i = line.first; i < line.end; ++i) {
            _glyphs[i].pen = pen;
            pen.x += _glyphs[i].advance;
        }
        top -= size * _style.lineSpacing;
    }
}

}  // namespace Kestrane
