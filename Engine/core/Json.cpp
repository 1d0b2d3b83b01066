/*
 * Holds a JSON value in a variant and gives checked access to it. The typed getters go through
 * Expect, which throws a JsonError naming both the wanted and the found kind, while the lookups
 * answer null instead of throwing. Objects are plain vectors of members, so a lookup is a linear
 * search and order is kept.
 */
#include "Engine/core/Json.h"

#include <strings.h>

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Kestrane {
namespace {

// Goes through the float's shortest text, so 0.1f becomes the double 0.1 and not 0.10000000149.
double Widen(float value) {
    char digits[32];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    double wide = value;
    std::from_chars(digits, end, wide);
    return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// `other` is a complete value of its own before the old content goes, so a value can be assigned
// from one of its own members.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

bool Json::operator==(const Json& other) const {
    // An integer and a real compare as doubles, so 1 equals 1.0. Objects compare as vectors, so
    // the order of members matters.
    return IsNumber() && other.IsNumber() && GetKind() != other.GetKind() ? AsNumber() == other.AsNumber() : _value == other._value;
}

const char* Json::KindName() const {
    // Indexed by the variant's alternative, so it must keep the same order as Kind and _value.
    static constexpr const char* Names[] = {"null", "a boolean", "an integer", "a number", "a string", "a list", "an object"};
    return Names[_value.index()];
}

template <class T>
const T& Json::Expect(const char* expected) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw JsonError(fmt::format("expected {}, found {}", expected, KindName()));
}

bool Json::AsBool() const { return Expect<bool>("a boolean"); }
double Json::AsNumber() const { return IsInteger() ? double(AsInteger()) : Expect<double>("a number"); }
const std::string& Json::AsString() const { return Expect<std::string>("a string"); }
const Json::Array& Json::Items() const { return Expect<Array>("a list"); }
Json::Array& Json::Items() { return const_cast<Array&>(std::as_const(*this).Items()); }
const Json::Object& Json::Members() const { return Expect<Object>("an object"); }
Json::Object& Json::Members() { return const_cast<Object&>(std::as_const(*this).Members()); }

int64_t Json::AsInteger() const {
    if (IsInteger()) return std::get<int64_t>(_value);
    const double whole = std::nearbyint(Expect<double>("an integer"));
    // Written as a negation so that NaN, which fails every comparison, throws too. Converting such
    // values to int64_t would be undefined.
    if (!(std::abs(whole) < 0x1p63)) throw JsonError(fmt::format("{} is out of range", whole));
    return int64_t(whole);
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& [key, value] : Members()) {
        if (key == name) return &value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }

const Json* Json::FindIgnoringCase(std::string_view name) const {
    if (const Json* exact = Find(name); exact || !IsObject()) return exact;
    for (const auto& [key, value] : Members()) {
        // Sizes are compared first because strncasecmp looks only at that many characters and
        // would accept a longer key.
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null stands for every absent member, so a chain such as json["a"]["b"] gives null
    // wherever it breaks off.
    static const Json null;
    const Json* member = Find(name);
    return member ? *member : null;
}

Json& Json::Set(std::string_view name, Json value) {
    // Only null turns into an object; on any other kind Members() throws.
    if (IsNull()) _value = Object{};
    if (Json* member = Find(name)) {
        *member = std::move(value);
    } else {
        Members().emplace_back(name, std::move(value));
    }
    return *this;
}

Json& Json::Push(Json value) {
    if (IsNull()) _value = Array{};
    Items().push_back(std::move(value));
    return *this;
}

bool Json::Erase(std::string_view name) {
    return IsObject() && std::erase_if(Members(), [&](const Member& member) { return member.first == name; }) > 0;
}

void Json::Merge(const Json& over) {
    // Lists are replaced whole, not joined. {"a":{"x":1}} merged with {"a":{"y":2}} keeps both x
    // and y, and a null in `over` overwrites the member, it does not remove it.
    if (!IsObject() || !over.IsObject()) {
        *this = over;
        return;
    }
    for (const auto& [name, value] : over.Members()) {
        if (Json* member = Find(name)) {
            member->Merge(value);
        } else {
            Members().emplace_back(name, value);
        }
    }
}

}  // namespace Kestrane
