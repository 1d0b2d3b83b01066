#pragma once

#include <concepts>
#include <initializer_list>

#include "Engine/core/Enum.h"
#include "Engine/core/Strings.h"

// Values as text, the same on every device: Format("{0} of {1:D2}", a, b), ToString(x, "0.#").
//
// Number patterns (halves round away from zero):
//   none          integers in full, floats in the shortest form that reads back exactly
//   F2  N0  P1    fixed decimals; the same with thousands separators; a percentage
//   D2  X2        an integer padded with zeros; in hexadecimal
//   0.#  #,0      "0" is a digit always shown, "#" one shown when it matters, "," groups thousands, "%" scales by 100;
//                 other text around the digits is copied
// Booleans print as True and False, enumerations by name. Dates and spans take the patterns of DateTime.h, and any other type
// joins in by having a ToString member.

namespace Kestrane {

std::string FormatNumber(int64_t value, std::string_view pattern = {});
std::string FormatNumber(uint64_t value, std::string_view pattern = {});
std::string FormatNumber(float value, std::string_view pattern = {});
std::string FormatNumber(double value, std::string_view pattern = {});

template <class T>
std::string ToString(const T& value, std::string_view pattern = {}) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return FormatNumber(static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value), pattern);
    } else if constexpr (std::floating_point<T>) {
        return FormatNumber(value, pattern);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (requires { value.ToString(pattern); }) {
        return value.ToString(pattern);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return std::string(value);
    }
}

namespace Detail {

struct FormatArgument {
    const void* value;
    std::string (*toString)(const void* value, std::string_view pattern);
};

template <class T>
std::string ArgumentToString(const void* value, std::string_view pattern) {
    return ToString(*static_cast<const T*>(value), pattern);
}

std::string FormatList(std::string_view text, std::initializer_list<FormatArgument> arguments);

}  // namespace Detail

/// Fills in {index}, {index:pattern} and {index,width:pattern}; "{{" and "}}" are braces. Texts also come from tuning files, so a
/// placeholder that is malformed or has no argument stays as it is rather than failing.
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    return Detail::FormatList(text, {Detail::FormatArgument{&args, &Detail::ArgumentToString<Args>}...});
}

/// The items as text, with `separator` between them.
template <class Items>
std::string Join(std::string_view separator, const Items& items) {
    std::string result;
    std::string_view gap;
    for (const auto& item : items) {
        result.append(gap).append(ToString(item));
        gap = separator;
    }
    return result;
}

}  // namespace Kestrane
