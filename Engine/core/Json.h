#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Kestrane {

/// Text that is not JSON, or JSON that does not fit the record it is read into. The message says where.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members' order, and integers are exact to 64 bits.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    static constexpr int MaxDepth = 64;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<int64_t>(value)) {}
    Json(float value);  ///< Prints in its own shortest form: 0.1f is 0.1.
    Json(double value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(Array items);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Accepts comments and a byte-order mark. A repeated member keeps its first position and its last value. Throws `JsonError`.
    static Json Parse(std::string_view text);
    /// Compact, or indented by that many spaces. Invalid UTF-8 is replaced, so the result always parses.
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return Kind(_value.index()); }
    const char* KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // Each of these throws `JsonError` on a value of another kind.
    bool AsBool() const;
    int64_t AsInteger() const;  ///< A real is rounded half to even.
    double AsNumber() const;
    float AsFloat() const { return float(AsNumber()); }
    const std::string& AsString() const;
    const Array& Items() const;
    Array& Items();
    const Object& Members() const;
    Object& Members();

    /// Null when the member is absent or this is not an object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    const Json* FindIgnoringCase(std::string_view name) const;  ///< An exact match comes first.
    /// The member, or a null value.
    const Json& operator[](std::string_view name) const;

    Json& Set(std::string_view name, Json value);  ///< Turns null into an object. Returns this, for chaining.
    Json& Push(Json value);                        ///< Turns null into an array.
    bool Erase(std::string_view name);
    /// Lays another value over this one: objects are merged member by member, anything else is replaced.
    void Merge(const Json& over);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Expect(const char* expected) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

}  // namespace Kestrane
