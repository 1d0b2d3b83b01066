/*
 * Turns the text of an enumerator list into a table of names and values, then searches that table
 * in either direction. The constructor and Parse share TakeWord, which eats its input from the
 * front until nothing is left. The table keeps declaration order, which also decides the order of
 * joined flag names.
 */
#include "Engine/core/Enum.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Kestrane {
namespace {

// Cuts the word before the first separator off `text`, drops that separator and trims the word.
// With no separator found, or none given, the word is all of `text`.
std::string_view TakeWord(std::string_view& text, std::string_view separators) {
    const size_t end = std::min(text.find_first_of(separators), text.size());
    std::string_view word = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    word.remove_prefix(std::min(word.find_first_not_of(" \t\r\n"), word.size()));
    return word.substr(0, word.find_last_not_of(" \t\r\n") + 1);
}

// The whole text must be one number in int range: "3x", "+3" and "" all give nothing.
std::optional<int> AsNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{value} : std::nullopt;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view declaration, bool isFlags) : _isFlags(isFlags) {
    int next = 0;
    while (!declaration.empty()) {
        std::string_view item = TakeWord(declaration, ",");
        const std::string name{TakeWord(item, "=")};
        if (name.empty()) continue;
        // Without a value, counting goes on from the entry before: "Head, Body, Legs = 3, Feet"
        // gives 0, 1, 3 and 4.
        const std::optional<int> value = item.empty() ? next : AsNumber(TakeWord(item, ","));
        if (!value) throw std::logic_error("the value of enumerator " + name + " is not a plain number");
        _entries.push_back({name, *value});
        next = *value + 1;
    }
}

bool EnumInfo::IsDefined(int value) const { return std::ranges::count(_entries, value, &Entry::value) > 0; }

std::string EnumInfo::Name(int value) const {
    if (const auto entry = std::ranges::find(_entries, value, &Entry::value); entry != _entries.end()) return entry->name;
    std::string names;
    int left = value;
    for (const Entry& entry : _entries) {
        // A zero entry would match every value, so it is named only by the exact search above.
        if (!_isFlags || entry.value == 0 || (left & entry.value) != entry.value) continue;
        names += (names.empty() ? "" : ", ") + entry.name;
        left &= ~entry.value;
    }
    // With flags A = 1 and B = 2, 3 gives "A, B", but 5 leaves bit 4 over and gives "5".
    return left == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<int> EnumInfo::Parse(std::string_view text) const {
    int value = 0;
    // Runs at least once, so empty text is rejected by ParseOne instead of reading as 0. For
    // flags, "A," reads as A, while "A,,B" fails on its empty word.
    do {
        const auto one = ParseOne(TakeWord(text, _isFlags ? ",|" : ""));
        if (!one) return std::nullopt;
        value |= *one;
    } while (!text.empty());
    return value;
}

std::optional<int> EnumInfo::ParseOne(std::string_view text) const {
    if (const auto entry = std::ranges::find(_entries, text, &Entry::name); entry != _entries.end()) return entry->value;
    for (const Entry& entry : _entries) {
        if (entry.name.size() == text.size() && strncasecmp(entry.name.data(), text.data(), text.size()) == 0) return entry.value;
    }
    // The number need not belong to an entry; IsDefined tells.
    return AsNumber(text);
}

}  // namespace Kestrane
