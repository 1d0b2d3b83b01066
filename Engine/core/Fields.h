// A record or component describes its fields once, and that one description serves templates, stored records, remote payloads,
// CSV cells and the animator:
//
//     struct Prize {
//         int amount = 0;
//         std::vector<std::string> tags;
//         void Describe(Fields& fields) { fields("amount", amount)("tags", tags); }
//     };
//
// A field is a number, bool, string, enumeration, math type, `Json`, described record, `Ref`, `Asset`, `Prefab`, `Event`, or a vector,
// array, optional, shared_ptr, unique_ptr or OrderedMap of those. Any other type joins by specialising `Codec`.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/core/Enum.h"
#include "Engine/core/Json.h"
#include "Engine/core/Math.h"
#include "Engine/core/OrderedMap.h"

namespace Kestrane {

class SceneObject;

/// The dialects in which a record meets JSON.
enum class JsonForm {
    Authored,  ///< Files under Assets/: an unknown member is an error, enumerations by name.
    Stored,    ///< Saved records: unknown members are ignored, null changes nothing, enumerations as numbers.
    Remote,    ///< Payloads: names also match ignoring case, "5" reads as 5 and 5 as "5", null empties a list or string.
};

/// Per-field options.
struct FieldMark {
    bool remote = true;       ///< Whether a remote payload may set the field.
    std::string_view column;  ///< The column of a remote CSV row that overrides it, if any.
};
inline constexpr FieldMark NotRemote{.remote = false};
constexpr FieldMark CsvColumn(std::string_view column) { return {.column = column}; }

/// What reading a value needs to know besides the value: the dialect and the place, for messages.
struct JsonReader {
    JsonForm form = JsonForm::Stored;
    std::string place;             ///< "steps[2].reward"
    SceneObject* scope = nullptr;  ///< While a template is read: the object that references start from.
    bool renewRecords = false;     ///< A nested record starts from its defaults, not from its present values.
};

/// Reads and writes one type. `Read` throws `JsonError`; `Write` is needed only for what is ever saved.
template <class T>
struct Codec;

/// A field of any type, as a visitor sees it.
class FieldRef {
public:
    template <class T>
    requires(!std::is_same_v<std::remove_const_t<T>, FieldRef>) FieldRef(T& value) : _address(&value), _type(&TypeOf<T>) {}

    /// Null when the field has another type.
    template <class T>
    T* As() const {
        return _type->id == typeid(T) ? static_cast<T*>(_address) : nullptr;
    }
    const std::type_info& Type() const { return _type->id; }

    void Read(const Json& json, JsonReader& reader) const { _type->read(_address, json, reader); }
    /// Reads a member or an item, adding `step` to the reader's place.
    void ReadAt(std::string_view step, const Json& json, JsonReader& reader) const;
    void ReadAt(size_t index, const Json& json, JsonReader& reader) const;
    Json Write(JsonForm form) const { return _type->write(_address, form); }

private:
    struct Operations {
        const std::type_info& id;
        void (*read)(void*, const Json&, JsonReader&);
        Json (*write)(const void*, JsonForm);
    };

    template <class T>
    static void ReadAs(void* address, const Json& json, JsonReader& reader) {
        Codec<T>::Read(*static_cast<T*>(address), json, reader);
    }
    template <class T>
    static Json WriteAs([[maybe_unused]] const void* address, [[maybe_unused]] JsonForm form) {
        if constexpr (requires(const T& value) { Codec<T>::Write(value, form); }) {
            return Codec<T>::Write(*static_cast<const T*>(address), form);
        } else {
            return {};
        }
    }
    template <class T>
    static constexpr Operations TypeOf{typeid(T), &ReadAs<T>, &WriteAs<T>};

    void* _address;
    const Operations* _type;
};

/// The visitor that `Describe` lists its fields to, in declaration order.
class Fields {
public:
    Fields& operator()(std::string_view name, FieldRef field, FieldMark mark = {}) {
        Visit(name, field, mark);
        return *this;
    }

protected:
    ~Fields() = default;
    virtual void Visit(std::string_view name, FieldRef field, const FieldMark& mark) = 0;
};

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// Any described record, without its type.
class RecordRef {
public:
    using Visitor = std::function<void(std::string_view name, FieldRef field, const FieldMark& mark)>;

    template <Described T>
    RecordRef(T& record) : _record(&record), _describe([](void* r, Fields& fields) { static_cast<T*>(r)->Describe(fields); }) {}

    void ForEachField(const Visitor& visitor) const;
    std::optional<FieldRef> Find(std::string_view name) const;
    void Read(const Json& json, JsonReader& reader) const;
    Json Write(JsonForm form) const;

private:
    void* _record;
    void (*_describe)(void*, Fields&);
};

/// Sets what the JSON mentions and leaves the rest; lists are replaced. Throws a `JsonError` that names the place, and may by then
/// have set earlier fields.
void Populate(FieldRef target, const Json& json, JsonForm form);

template <class T>
T FromJson(const Json& json, JsonForm form = JsonForm::Stored) {
    T value{};
    Populate(value, json, form);
    return value;
}

template <class T>
Json ToJson(const T& value, JsonForm form = JsonForm::Stored) {
    return FieldRef(const_cast<T&>(value)).Write(form);
}

}  // namespace Kestrane

#include "Engine/core/Codecs.h"
