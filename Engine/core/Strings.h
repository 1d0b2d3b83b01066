#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Everyday string work. Texts are UTF-8; case and white space mean their ASCII forms, whatever the device's language.

namespace Kestrane {

/// Whether the text is empty or white space only.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool Contains(std::string_view text, std::string_view piece);
bool ContainsIgnoreCase(std::string_view text, std::string_view piece);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

/// Orders the keys of a map, or a sort, ignoring case.
struct LessIgnoreCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

enum class EmptyPieces { Keep, Drop };

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Length in characters (code points), not bytes.
int CharacterCount(std::string_view text);
/// The first `count` characters; never cuts one in two.
std::string FirstCharacters(std::string_view text, int count);

// Numbers may have white space around them and a leading sign; floats also a decimal point and an exponent. Anything else
// (a thousands separator, trailing letters, a value out of range, "inf", "nan") gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Kestrane
