#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"

namespace Kestrane {

/// A length in a tag: "24" is canvas units, "0.5em" and "50%" are shares of the label's font size.
struct TextLength {
    float units = 0;
    float ems = 0;

    float Resolve(float fontSize) const { return units + ems * fontSize; }
};

/// A stretch of text in one style, or one inline element.
struct TextSpan {
    enum class Kind { Characters, Sprite, Space };

    Kind kind = Kind::Characters;
    std::u32string characters;
    std::string sprite;  ///< Kind::Sprite: an icon's name, or the digits of an index.
    TextLength space;    ///< Kind::Space: its width.

    bool bold = false;
    std::string font;  ///< Empty for the label's own.
    TextLength size{0, 1};
    std::optional<Color> color;  ///< Replaces the label's colour. On a sprite it is the tint.
    std::optional<Color> mark;   ///< A box behind the characters.
};

/// Reads the tags <b>, <color=#RRGGBB[AA]>, <size=N>, <font=Name> and <mark=#RRGGBBAA>, which hold until they are closed, and
/// <space=N>, <br>, <sprite=INDEX> and <sprite name=NAME [color=#RRGGBB]>. Anything else in angle brackets is ordinary text.
std::vector<TextSpan> ParseRichText(std::string_view markup);

/// The characters that `markup` shows, without its tags and inline elements.
std::string StripRichText(std::string_view markup);

}  // namespace Kestrane
