#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kestrane {

/// The names and values of one enumeration, read from its declaration's text.
class EnumInfo {
public:
    struct Entry {
        std::string name;
        int value;
    };

    EnumInfo(std::string_view declaration, bool isFlags);

    const std::vector<Entry>& Entries() const { return _entries; }
    bool IsDefined(int value) const;
    /// The name; for flags, the names joined by ", "; failing that, the number.
    std::string Name(int value) const;
    /// Takes a name (exactly, then ignoring case) or a number; for flags, several separated by commas or bars.
    std::optional<int> Parse(std::string_view text) const;

private:
    std::optional<int> ParseOne(std::string_view text) const;

    std::vector<Entry> _entries;
    bool _isFlags;
};

#define KESTRANE_DETAIL_ENUM(Type, isFlags, ...)                       \
    enum class Type : int { __VA_ARGS__ };                             \
    inline const ::Kestrane::EnumInfo& DescribeEnum(Type) {            \
        static const ::Kestrane::EnumInfo info{#__VA_ARGS__, isFlags}; \
        return info;                                                   \
    }

/// Declares an enumeration that knows its names, at namespace scope: `KESTRANE_ENUM(BodyPart, Head, Body, Legs = 3);`
/// Explicit values are plain decimal numbers.
#define KESTRANE_ENUM(Type, ...) KESTRANE_DETAIL_ENUM(Type, false, __VA_ARGS__) static_assert(true)

/// The same for bit flags, with `|`, `&` and `HasAny`.
#define KESTRANE_FLAGS(Type, ...)                                              \
    KESTRANE_DETAIL_ENUM(Type, true, __VA_ARGS__)                              \
    constexpr Type operator|(Type a, Type b) { return Type(int(a) | int(b)); } \
    constexpr Type operator&(Type a, Type b) { return Type(int(a) & int(b)); } \
    constexpr Type& operator|=(Type& a, Type b) { return a = a | b; }          \
    constexpr bool HasAny(Type a, Type b) { return (int(a) & int(b)) != 0; }   \
    static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    DescribeEnum(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).Name(int(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
    return DescribeEnum(value).IsDefined(int(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const auto value = DescribeEnum(E{}).Parse(text);
    return value ? std::optional{E(*value)} : std::nullopt;
}

/// In declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : DescribeEnum(E{}).Entries()) values.push_back(E(entry.value));
    return values;
}

}  // namespace Kestrane
