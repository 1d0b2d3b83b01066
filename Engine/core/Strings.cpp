/*
 * Works on text byte by byte with ASCII-only folding, which leaves the bytes of longer UTF-8
 * characters untouched. The parsers rest on Trimmed and ParseNumber, counting and cutting by
 * character on StartsCharacter. Comparisons fold with Lower, except LessIgnoreCase, which folds
 * upwards.
 */
#include "Engine/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Kestrane {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    // Without this, substr would be given npos and throw on blank text.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, instead of being
    // read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

bool ContainsIgnoreCase(std::string_view text, std::string_view piece) { return Contains(ToLower(text), ToLower(piece)); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a shorter text, which then compares unequal.
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool LessIgnoreCase::operator()(std::string_view a, std::string_view b) const {
    // Folding upwards puts '_' after the letters; folding down would put it before them.
    return std::ranges::lexicographical_compare(a, b, {}, Upper, Upper);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    // The bound is inclusive so that "a," split at commas yields "a" and "", and an empty text one
    // empty piece, when those are kept.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match at 0 forever without using up any text.
    if (from.empty()) return std::string(text);
    std::string result;
    // Replacements are not searched again: "aaa" with "aa" to "a" gives "aa".
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

int CharacterCount(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }

std::string FirstCharacters(std::string_view text, int count) {
    // The count drops only on a character's first byte, so the cut falls just before the first
    // character beyond `count`; zero or less gives an empty string.
    const auto end = std::ranges::find_if(text, [&count](char byte) { return StartsCharacter(byte) && count-- <= 0; });
    return {text.begin(), end};
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trimmed(text), "true")) return true;
    if (EqualsIgnoreCase(Trimmed(text), "false")) return false;
    return std::nullopt;
}

}  // namespace Kestrane
