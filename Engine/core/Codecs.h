// How the standard and math types meet JSON. Included by Fields.h.
#pragma once

#include "Engine/core/Fields.h"

namespace Kestrane {

// Declares a codec whose two functions are defined in a source file. Other headers can use it for
// their own types, as long as they do so inside this namespace, where `Codec` lives.
#define KESTRANE_DECLARE_CODEC(Type)                                         \
    template <>                                                              \
    struct Codec<Type> {                                                     \
        static void Read(Type& value, const Json& json, JsonReader& reader); \
        static Json Write(const Type& value, JsonForm form);                 \
    }

KESTRANE_DECLARE_CODEC(bool);
KESTRANE_DECLARE_CODEC(int);
KESTRANE_DECLARE_CODEC(unsigned);
KESTRANE_DECLARE_CODEC(int64_t);
KESTRANE_DECLARE_CODEC(float);
KESTRANE_DECLARE_CODEC(double);
KESTRANE_DECLARE_CODEC(std::string);
KESTRANE_DECLARE_CODEC(Json);
// The object form may be partial: members that are left out keep their values.
KESTRANE_DECLARE_CODEC(Vec2);  // [x, y], {"x", "y"}, or one number for all
KESTRANE_DECLARE_CODEC(Vec2i);
KESTRANE_DECLARE_CODEC(Vec3);
KESTRANE_DECLARE_CODEC(Vec4);
// A single number is a rotation about z, in degrees.
KESTRANE_DECLARE_CODEC(Quat);    // [pitch, yaw, roll] in degrees, or [x, y, z, w]
// With [r, g, b], alpha keeps its value.
KESTRANE_DECLARE_CODEC(Color);   // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
KESTRANE_DECLARE_CODEC(Rect);    // [x, y, width, height]
KESTRANE_DECLARE_CODEC(Bounds);  // {"center", "size"}

namespace Detail {
// Takes and returns plain integers, so that one function serves all enumerations. `current` comes
// back when a stored null leaves the field alone.
int ReadEnum(const EnumInfo& info, int current, const Json& json, JsonReader& reader);
/// The items that replace a list's, or null when the list stays as it is.
const Json::Array* ListItems(const Json& json, const JsonReader& reader);
}  // namespace Detail

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static_assert(NamedEnum<E>, "declare an enumeration that is used as a field with KESTRANE_ENUM");

    static void Read(E& value, const Json& json, JsonReader& reader) {
        value = E(Detail::ReadEnum(DescribeEnum(value), int(value), json, reader));
    }
    // Names survive a renumbering of the enumeration, numbers survive a renaming.
    static Json Write(E value, JsonForm form) { return form == JsonForm::Authored ? Json(EnumName(value)) : Json(int(value)); }
};

template <Described T>
struct Codec<T> {
    static void Read(T& value, const Json& json, JsonReader& reader) {
        // With `renewRecords`, an object is read onto a fresh T, so members it leaves out fall
        // back to their defaults instead of keeping old values. The check is made at compile time
        // because `T()` or the assignment would not compile for other types; those are read in
        // place.
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
            if (reader.renewRecords && json.IsObject()) value = T();
        }
        RecordRef(value).Read(json, reader);
    }
    // Reading and writing share `RecordRef`, which is given a mutable record.
    static Json Write(const T& value, JsonForm form) { return RecordRef(const_cast<T&>(value)).Write(form); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, JsonReader& reader) {
        const Json::Array* items = Detail::ListItems(json, reader);
        if (!items) return;
        // Items are gathered in a new list that replaces the old one at the end. If one of them
        // throws, the old list is still whole. Each item starts from `T{}`, so nothing carries
        // over from the element that had its place.
        std::vector<T> read;
        read.reserve(items->size());
        for (const Json& source : *items) {
            T item{};
            // `read.size()` is the index of the item at hand, since it has not been added yet.
            FieldRef(item).ReadAt(read.size(), source, reader);
            read.push_back(std::move(item));
        }
        list = std::move(read);
    }
    static Json Write(const std::vector<T>& list, JsonForm form) {
        Json items = Json::Array{};
        for (const T& item : list) items.Push(ToJson(item, form));
        return items;
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& list, const Json& json, JsonReader& reader) {
        // The length is fixed, so a shorter or longer list is refused before any element changes.
        // After that the elements are read in place, and keep whatever their source leaves alone.
        if (json.Items().size() != N) throw JsonError("expected " + std::to_string(N) + " items");
        for (size_t i = 0; i < N; ++i) FieldRef(list[i]).ReadAt(i, json.Items()[i], reader);
    }
    static Json Write(const std::array<T, N>& list, JsonForm form) {
        Json items = Json::Array{};
        for (const T& item : list) items.Push(ToJson(item, form));
        return items;
    }
};

/// An object whose member names are the keys: strings, integers or enumerations.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(OrderedMap<Key, Value>& map, const Json& json, JsonReader& reader) {
        // Entries are replaced, not merged, and null gives an empty map even in stored form.
        map.clear();
        if (json.IsNull()) return;
        // Member names are always strings, and remote form is the one that unquotes them: "12"
        // becomes the integer key 12. Enumeration keys are looked up by name.
        for (const auto& [name, source] : json.Members()) FieldRef(map[FromJson<Key>(name, JsonForm::Remote)]).ReadAt(name, source, reader);
    }
    static Json Write(const OrderedMap<Key, Value>& map, JsonForm form) {
        Json members = Json::Object{};
        for (const auto& [key, value] : map) {
            // The same path backwards: authored form turns an enumeration key into its name, and
            // reading that as a remote string turns the number 12 into "12".
            members.Set(FromJson<std::string>(ToJson(key, JsonForm::Authored), JsonForm::Remote), ToJson(value, form));
        }
        return members;
    }
};

/// Holders of a value that may be missing, which is how null is told from absent.
template <class Holder, class T>
struct NullableCodec {
    static void Read(Holder& holder, const Json& json, JsonReader& reader) {
        // Null empties the holder in every form, stored form included, unlike for plain values.
        if (json.IsNull()) return holder.reset();
        // A value that is already there is read in place. For a `shared_ptr`, the other owners
        // therefore see the change.
        if (!holder) {
            if constexpr (std::is_same_v<Holder, std::optional<T>>) {
                holder = T{};
            } else {
                // A `unique_ptr` can be assigned to either kind of pointer, so one branch serves
                // both.
                holder = std::make_unique<T>();
            }
        }
        Codec<T>::Read(*holder, json, reader);
    }
    static Json Write(const Holder& holder, JsonForm form) { return holder ? ToJson(*holder, form) : Json{}; }
};

template <class T>
struct Codec<std::optional<T>> : NullableCodec<std::optional<T>, T> {};
template <class T>
struct Codec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T> {};
template <class T>
struct Codec<std::unique_ptr<T>> : NullableCodec<std::unique_ptr<T>, T> {};

}  // namespace Kestrane
