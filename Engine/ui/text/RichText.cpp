/*
 * Splits a markup string into spans that each carry their complete style. MarkupParser walks the
 * text from front to back: a recognised tag changes the stacks of open tags or adds an inline
 * element, and everything else becomes characters styled by the innermost values at that moment. A
 * tag that ApplyTag turns down is kept as visible text. StripRichText runs the same parser and
 * joins just the characters.
 */
#include "Engine/ui/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/ui/text/Utf8.h"

namespace Kestrane {
namespace {

constexpr float LongestLength = 1000;  ///< A larger number in a tag is taken for a mistake.

std::optional<TextLength> ParseLength(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also reads "nan" and "inf". Written with a negation, the comparison turns down
    // NaN as well.
    if (error != std::errc() || !(std::abs(number) <= LongestLength)) return std::nullopt;
    const std::string_view unit = text.substr(end - text.data());
    if (unit.empty() || unit == "px") return TextLength{number, 0};
    if (unit == "em") return TextLength{0, number};
    if (unit == "%") return TextLength{0, number / 100};
    return std::nullopt;
}

std::optional<TextLength> ParseSize(std::string_view text) {
    const std::optional<TextLength> size = ParseLength(text);
    // A parsed length has either units or ems, so resolving it at 1 shows its sign. A space may be
    // negative, a size may not.
    return size && size->Resolve(1) > 0 ? size : std::nullopt;
}

std::optional<Color> ParseTagColor(std::string_view text) {
    if (text == "white") return Color(1, 1, 1, 1);
    if (text == "black") return Color(0, 0, 0, 1);
    if (text == "red") return Color(1, 0, 0, 1);
    if (text == "green") return Color(0, 1, 0, 1);
    if (text == "yellow") return Color(1, 1, 0, 1);
    return text.starts_with('#') ? Color::FromHex(text) : std::nullopt;
}

/// The value of `key=value` or `key="a value"` among the words of a tag; empty when it is absent.
std::string_view Attribute(std::string_view tag, std::string_view key) {
    for (size_t at = tag.find(key); at != std::string_view::npos; at = tag.find(key, at + 1)) {
        std::string_view rest = tag.substr(at + key.size());
        // The key has to stand at the start or after a blank, with '=' right behind it. In "sprite
        // name=gem" the key sprite has no value, while name gives gem.
        if ((at > 0 && tag[at - 1] != ' ') || !rest.starts_with('=')) continue;
        const bool quoted = rest.starts_with("=\"");
        rest.remove_prefix(quoted ? 2 : 1);
        return rest.substr(0, rest.find(quoted ? '"' : ' '));
    }
    return {};
}

/// The values of one kind of tag that are open, innermost last.
template <class T>
class OpenTags {
public:
    /// Returns false for an opening tag without a usable value. Closing what is not open does nothing.
    bool Apply(bool closing, std::optional<T> value) {
        if (closing && !_values.empty()) _values.pop_back();
        if (!closing && value) _values.push_back(*value);
        // Closing counts as handled even with nothing open, so a stray closing tag vanishes from
        // the text.
        return closing || value;
    }
    std::optional<T> Current() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }

private:
    std::vector<T> _values;
};

class MarkupParser {
public:
    std::vector<TextSpan> Parse(std::string_view markup) {
        while (!markup.empty()) {
            // Another '<' before the '>' rules out the first one, so a lone '<' ahead of a real
            // tag stays text and the tag is still found.
            const size_t close = markup[0] == '<' ? markup.find_first_of("<>", 1) : std::string_view::npos;
            const bool isTag = close != std::string_view::npos && markup[close] == '>' && ApplyTag(markup.substr(1, close - 1));
            // Searching from 1 takes at least one character each round, so the loop always
            // advances.
            const size_t length = isTag ? close + 1 : std::min(markup.find('<', 1), markup.size());
            if (!isTag) Add(TextSpan::Kind::Characters).characters = DecodeUtf8(markup.substr(0, length));
            markup.remove_prefix(length);
        }
        return std::move(_spans);
    }

private:
    bool ApplyTag(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        const std::string_view name = tag.substr(0, tag.find_first_of("= "));
        const std::string_view value = Attribute(tag, name);
        if (tag == "b") return _bold.Apply(closing, true);
        if (name == "color") return _color.Apply(closing, ParseTagColor(value));
        if (name == "mark") return _mark.Apply(closing, ParseTagColor(value));
        if (name == "size") return _size.Apply(closing, ParseSize(value));
        // Accepted with whatever name it has; TextLayout uses the label's own font when Font::Find
        // does not know it.
        if (name == "font") return _font.Apply(closing, std::string(value));
        // Inline elements have no closing form, so a closing space, sprite or br is shown as text.
        if (closing) return false;
        if (name == "space") return AddSpace(value);
        if (name == "sprite") return AddSprite(value.empty() ? Attribute(tag, "name") : value, Attribute(tag, "color"));
        if (tag == "br") Add(TextSpan::Kind::Characters).characters += U'\n';
        return tag == "br";
    }

    bool AddSpace(std::string_view value) {
        const std::optional<TextLength> width = ParseLength(value);
        if (width) Add(TextSpan::Kind::Space).space = *width;
        return width.has_value();
    }

    bool AddSprite(std::string_view name, std::string_view tint) {
        // The name becomes part of a resource path, and labels also show what players type.
        const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
        if (name.empty() || !std::ranges::all_of(name, isPlain)) return false;
        TextSpan& span = Add(TextSpan::Kind::Sprite);
        span.sprite = name;
        // Overrides the colour that Add took from an open color tag: a sprite is tinted by its own
        // attribute alone.
        span.color = ParseTagColor(tint);
        return true;
    }

    // The reference holds only until the next call, since growing the vector can move the spans.
    TextSpan& Add(TextSpan::Kind kind) {
        TextSpan& span = _spans.emplace_back();
        span.kind = kind;
        span.bold = _bold.Current().has_value();
        span.font = _font.Current().value_or("");
        // Nested sizes do not multiply; the innermost one alone counts, measured against the
        // label's size.
        span.size = _size.Current().value_or(span.size);
        span.color = _color.Current();
        span.mark = _mark.Current();
        return span;
    }

    std::vector<TextSpan> _spans;
    OpenTags<bool> _bold;
    OpenTags<std::string> _font;
    OpenTags<TextLength> _size;
    OpenTags<Color> _color;
    OpenTags<Color> _mark;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup) { return MarkupParser().Parse(markup); }

std::string StripRichText(std::string_view markup) {
    std::string plain;
    for (const TextSpan& span : ParseRichText(markup)) plain += EncodeUtf8(span.characters);
    return plain;
}

}  // namespace Kestrane
