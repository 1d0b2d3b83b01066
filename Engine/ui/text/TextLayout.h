#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/ui/text/Font.h"
#include "Engine/ui/text/RichText.h"

namespace Kestrane {

/// The look of a label where its tags say nothing.
struct TextStyle {
    const Font* font = nullptr;
    float size = 0;           ///< Canvas units per em.
    float lineSpacing = 1;    ///< Ems from one line to the next.
    float letterSpacing = 0;  ///< Ems added after each character.
    bool capitals = false;

    bool operator==(const TextStyle&) const = default;
};

/// A character or inline element of a laid-out text. Lengths are in canvas units before `TextLayout::Scale`.
struct TextGlyph {
    const TextSpan* span = nullptr;
    const Typeface* face = nullptr;  ///< Null for a sprite, a space or a line break.
    uint32_t index = 0;
    char32_t character = 0;
    float size = 0;
    float advance = 0;
    Vec2 offset{0};
    Vec2 pen{0};  ///< On the baseline: x from the start of its line, y (negative) from the top of the text.
};

struct TextLine {
    size_t first = 0;  ///< Its glyphs are [first, end).
    size_t end = 0;
    float width = 0;  ///< Without trailing blanks.
};

/// Shapes a text once, then breaks it into lines for any box. Capitals stand in the middle of their line, so labels centre by eye.
class TextLayout {
public:
    static constexpr float Unbounded = 1e9f;
    static constexpr float SpriteEms = 1.15f;  ///< The side of an inline sprite.

    TextLayout() = default;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    void Shape(std::vector<TextSpan> spans, const TextStyle& style);
    /// Lays the lines out for `box`, shrinking the text as far as `smallestScale` until it fits with no word split.
    void Fit(Vec2 box, bool wrap, float smallestScale);
    /// The size that the text has at full scale when it wraps at `width`. Leaves the fitted layout as it is.
    Vec2 Measure(float width) const;

    std::span<const TextGlyph> Glyphs() const { return _glyphs; }
    std::span<const TextLine> Lines() const { return _lines; }
    float Scale() const { return _scale; }
    Vec2 Size() const { return _size; }                                             ///< Before `Scale`.
    float CapitalHeight() const { return _style.font->Primary().CapitalHeight(); }  ///< In ems.

private:
    struct Wrapping {
        std::vector<TextLine> lines;
        Vec2 size{0};
        bool splitsWord = false;
    };

    void ShapeCharacters(const TextSpan& span, float size);
    Wrapping Wrap(float width) const;
    TextLine TakeLine(size_t first, float width, bool& splitsWord) const;
    float LargestSize(const TextLine& line) const;
    void PlaceGlyphs();

    TextStyle _style;
    std::vector<TextSpan> _spans;
    std::vector<TextGlyph> _glyphs;
    std::vector<TextLine> _lines;
    Vec2 _size{0};
    float _scale = 1;
};

}  // namespace Kestrane
