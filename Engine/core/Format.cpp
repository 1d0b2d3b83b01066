/*
 * Turns numbers into text and fills placeholders in a text. FormatList walks the text, and Fill
 * parses each placeholder and calls the argument's own conversion, which for numbers leads back to
 * FormatNumber. All four overloads end in WriteNumber, which deals with NaN, infinities and
 * hexadecimal itself and sends the rest through Decimal, so that rounding and padding work on
 * decimal digits. A pattern becomes a NumberLayout, read first as a standard letter form and
 * otherwise as a picture, and Write applies it.
 */
#include "Engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Kestrane {
namespace {

constexpr size_t NotFound = std::string_view::npos;

/// A number as its shortest decimal digits. Rounding these, not the binary value, makes 2.675 print as 2.68.
struct Decimal {
    bool negative = false;
    std::string digits;  ///< No leading or trailing zeros; empty for zero.
    int point = 0;       ///< How many digits stand before the decimal point; may lie outside `digits`.

    int Count() const { return static_cast<int>(digits.size()); }
    char DigitAt(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }

    // If only zeros are left, find_last_not_of gives npos, and npos + 1 wraps to 0, so everything
    // is erased. The reset then clears the sign and the point too, which is why -0.001 with F2
    // prints as 0.00 without a minus.
    void Normalize() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) *this = {};
    }

    void Round(int decimals) {
        // The index of the first digit to drop. It can be zero or negative for small numbers:
        // 0.006 is "6" with point -2, so two decimals give 0, the 6 rounds up, and the result is
        // "1" with point -1, or 0.01.
        const int kept = point + decimals;
        if (kept >= Count()) return;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (up) AddOneToLastDigit();
        Normalize();
    }

    // Trailing nines turn into zeros, which are not stored, so they are simply removed. If nothing
    // is left the carry moves past the front: 9.99 to one decimal is cut to "99" and becomes "1"
    // with point 2, which is 10.
    void AddOneToLastDigit() {
        while (digits.ends_with('9')) digits.pop_back();
        if (!digits.empty()) {
            ++digits.back();
            return;
        }
        digits = "1";
        ++point;
    }
};

template <class Number>
Decimal ToDecimal(Number value) {
    char buffer[40];
    char* end = nullptr;
    if constexpr (std::integral<Number>) {
        end = std::to_chars(buffer, std::end(buffer), value).ptr;
    } else {
        end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr;
    }
    const std::string_view text(buffer, end);
    const size_t exponent = text.find('e');
    Decimal number;
    number.negative = text.starts_with('-');
    for (char c : text.substr(0, exponent)) {
        if (c != '-' && c != '.') number.digits += c;
    }
    // The point is set before Normalize strips zeros: 1200 has point 4 and then keeps only "12".
    // In scientific form one digit stands before the point, hence the + 1: 5e-02 gets point -1.
    number.point = exponent == NotFound ? number.Count() : ParseInt(text.substr(exponent + 1)).value_or(0) + 1;
    number.Normalize();
    return number;
}

/// What a pattern asks for.
struct NumberLayout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string prefix = {};
    std::string suffix = {};
};

std::string Write(Decimal number, const NumberLayout& layout) {
    // Scaling comes before rounding, so the decimals count in the percentage: 0.256 with P0
    // becomes 25.6 and then 26. Zero has no digits to shift and keeps point 0.
    if (layout.percent && !number.digits.empty()) number.point += 2;
    number.Round(layout.maxDecimals);
    std::string text = (number.negative ? "-" : "") + layout.prefix;
    // `left` counts the whole digits still to write. Indexes below zero read as '0', which pads 7
    // with D3 to 007. A comma follows a digit when a multiple of three remains after it, as in
    // 1,234.
    for (int left = std::max(number.point, layout.minWhole); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    // Round has already limited the stored decimals to maxDecimals. The difference is negative for
    // numbers such as 1200, where minDecimals decides alone.
    const int decimals = std::max(layout.minDecimals, number.Count() - number.point);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text + layout.suffix;
}

std::string WriteShortest(Decimal number, bool allowExponent) {
    // Numbers that reach Write from here have at most 20 decimals, so a limit of 40 never rounds
    // one.
    const NumberLayout allDigits{.maxDecimals = 40};
    const int exponent = number.point - 1;
    // From 0.0001 up to just below 1E+15 a float is written plainly. Outside that, the point moves
    // behind the first digit and the exponent gets at least two digits: 0.00001 gives 1E-05.
    if (!allowExponent || (exponent > -5 && exponent < 15)) return Write(number, allDigits);
    number.point = 1;
    return Write(number, allDigits) + (exponent < 0 ? "E-" : "E+") + ToString(std::abs(exponent), "D2");
}

/// "F2", "N0", "D3", "P1": a letter and an optional precision.
std::optional<NumberLayout> StandardLayout(std::string_view pattern) {
    // The pattern must not be empty, since substr(1) would throw; WriteNumber handles the empty
    // one earlier. Whatever is refused here is read as a picture.
    const std::optional<int> precision = ParseInt(pattern.substr(1));
    if (pattern.size() > 3 || (pattern.size() > 1 && precision.value_or(-1) < 0)) return std::nullopt;
    const int decimals = precision.value_or(2);
    // Clearing bit 0x20 makes an ASCII letter upper case, so "f2" works like "F2".
    switch (pattern[0] & ~0x20) {
        case 'D': return NumberLayout{.minWhole = std::max(precision.value_or(1), 1)};
        case 'F': return NumberLayout{.minDecimals = decimals, .maxDecimals = decimals};
        case 'N': return NumberLayout{.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
        case 'P': return NumberLayout{.minDecimals = decimals, .maxDecimals = decimals, .grouped = true, .percent = true, .suffix = " %"};
        default: return std::nullopt;
    }
}

std::string Unquoted(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char c) { return c == '\\' || c == '\''; });
    return result;
}

/// "0.#", "#,0", "x0.0": one run of digit marks with any text around it.
NumberLayout PictureLayout(std::string_view pattern) {
    // Both ends are clamped to the pattern's size, so a pattern without digit marks turns into
    // prefix alone.
    const size_t first = std::min(pattern.find_first_of("0#."), pattern.size());
    const size_t end = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
    const std::string_view marks = pattern.substr(first, end - first);
    const size_t point = std::min(marks.find('.'), marks.size());
    const std::string_view whole = marks.substr(0, point);
    const std::string_view decimals = marks.substr(std::min(point + 1, marks.size()));
    // For "#,0.0#" this gives one whole digit, grouping, at least one decimal and at most two.
    // With no '0' among the decimals, rfind gives npos, and adding 1 wraps to a minimum of 0. A
    // '%' outside the marks also stays in the prefix or suffix, so it both scales and prints.
    return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maxDecimals = static_cast<int>(decimals.size()),
            .grouped = Contains(whole, ","),
            .percent = Contains(pattern, "%"),
            .prefix = Unquoted(pattern.substr(0, first)),
            .suffix = Unquoted(pattern.substr(end))};
}

// Sixteen characters hold any 64-bit value. The case of the pattern's letter sets the case of the
// digits.
std::string WriteHex(uint64_t value, std::string_view pattern, size_t minDigits) {
    char buffer[16];
    std::string text(buffer, std::to_chars(buffer, std::end(buffer), value, 16).ptr);
    if (text.size() < minDigits) text.insert(0, minDigits - text.size(), '0');
    return pattern[0] == 'X' ? ToUpper(text) : text;
}

template <class Number>
std::string WriteNumber(Number value, std::string_view pattern) {
    if constexpr (std::floating_point<Number>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    } else if (StartsWithIgnoreCase(pattern, "X") && pattern.size() <= 3) {
        const int digits = pattern.size() == 1 ? 1 : ParseInt(pattern.substr(1)).value_or(0);
        if (digits > 0) return WriteHex(static_cast<uint64_t>(value), pattern, digits);
    }
    if (pattern.empty() || pattern == "R" || pattern == "G") return WriteShortest(ToDecimal(value), std::floating_point<Number>);
    const std::optional<NumberLayout> standard = StandardLayout(pattern);
    return Write(ToDecimal(value), standard ? *standard : PictureLayout(pattern));
}

/// A positive width aligns right, a negative one left.
std::string Aligned(std::string text, int width) {
    constexpr int MaxWidth = 256;
    // Clamping first bounds the padding a text can ask for and keeps std::abs away from the lowest
    // int, which has no positive counterpart. Text longer than the width is kept whole.
    const std::string padding(std::max(std::abs(std::clamp(width, -MaxWidth, MaxWidth)) - CharacterCount(text), 0), ' ');
    return width < 0 ? text + padding : padding + text;
}

/// The text of one placeholder, given what stands between its braces.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<Detail::FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    // The comma is sought only before the colon, so the one in "{0:#,0}" belongs to the pattern.
    // "{0,6:F1}" splits into index 0, width 6 and pattern "F1".
    const size_t comma = head.find(',');
    const int index = ParseInt(head.substr(0, comma)).value_or(-1);
    const std::optional<int> width = comma == NotFound ? 0 : ParseInt(head.substr(comma + 1));
    if (index < 0 || index >= std::ssize(arguments) || !width) return std::nullopt;
    const Detail::FormatArgument& argument = arguments.begin()[index];
    return Aligned(argument.toString(argument.value, colon == NotFound ? "" : placeholder.substr(colon + 1)), *width);
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view pattern) { return WriteNumber(value, pattern); }
std::string FormatNumber(uint64_t value, std::string_view pattern) { return WriteNumber(value, pattern); }
std::string FormatNumber(float value, std::string_view pattern) { return WriteNumber(value, pattern); }
std::string FormatNumber(double value, std::string_view pattern) { return WriteNumber(value, pattern); }

std::string Detail::FormatList(std::string_view text, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!text.empty()) {
        const bool escaped = text.starts_with("{{") || text.starts_with("}}");
        const size_t close = text[0] == '{' && !escaped ? text.find('}') : NotFound;
        // When nothing is filled, only one character is copied and scanning resumes right after
        // it, so a valid placeholder behind a stray brace is still found. Filled text goes
        // straight to the result and is not scanned again, so braces inside an argument survive.
        if (const auto filled = close == NotFound ? std::nullopt : Fill(text.substr(1, close - 1), arguments)) {
            result += *filled;
            text.remove_prefix(close + 1);
        } else {
            result += text[0];
            text.remove_prefix(escaped ? 2 : 1);
        }
    }
    return result;
}

}  // namespace Kestrane
