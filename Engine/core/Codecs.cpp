/*
 * Reads numbers, strings, vectors, colours, bounds and enumerations from JSON and writes them
 * back. The form sets how strict a read is: `Stored` lets null mean "unchanged", `Remote` accepts
 * quoted numbers, and `Authored` writes compact lists. The codecs are thin and share a few helpers
 * for ranges, counts and null. Vectors are filled number by number, so an exception midway leaves
 * the earlier components changed.
 */
#include <strings.h>

#include <utility>

#include <fmt/format.h>

#include "Engine/core/Fields.h"

namespace Kestrane {
namespace {

// Tested before any conversion, so that a stored null never reaches the typed accessors.
bool KeepsValue(const Json& json, const JsonReader& reader) { return json.IsNull() && reader.form == JsonForm::Stored; }

/// Remote payloads are edited by hand, and often quote their numbers.
Json Unquoted(const Json& json, const JsonReader& reader) {
    // The text is parsed as JSON, so "12" turns into the number 12. Text that does not parse comes
    // back as the string it was, and the caller's accessor deals with it.
    if (reader.form != JsonForm::Remote || !json.IsString()) return json;
    try {
        return Json::Parse(json.AsString());
    } catch (const JsonError&) {
        return json;
    }
}

template <class T>
void ReadInteger(T& value, const Json& json, const JsonReader& reader) {
    if (KeepsValue(json, reader)) return;
    const int64_t wide = Unquoted(json, reader).AsInteger();
    // Checked at full width before narrowing: -1 for an `unsigned` throws instead of wrapping
    // round to a huge number.
    if (!std::in_range<T>(wide)) throw JsonError(fmt::format("{} is out of range", wide));
    value = T(wide);
}

template <class T>
void ReadReal(T& value, const Json& json, const JsonReader& reader) {
    if (KeepsValue(json, reader)) return;
    const double wide = Unquoted(json, reader).AsNumber();
    // Converting a double beyond the range of float is undefined, so 1e39 has to be refused before
    // the cast.
    if (std::abs(wide) > std::numeric_limits<T>::max()) throw JsonError(fmt::format("{} is out of range", wide));
    value = T(wide);
}

/// Numbers written as a list, as an object with the given one-letter names, or as one number for all.
void ReadNumbers(std::initializer_list<float*> targets, std::string_view names, const Json& json, JsonReader& reader) {
    if (KeepsValue(json, reader)) return;
    // Only a list has to be complete. An object may leave names out.
    if (json.IsArray() && json.Items().size() != targets.size()) throw JsonError(fmt::format("expected {} numbers", targets.size()));
    size_t index = 0;
    for (float* target : targets) {
        // Position `index` picks both the list item and the letter, so `names` must follow the
        // order of `targets`. With "xyz", the object {"y": 2} sets the second target and leaves
        // the others alone; a bare 2 sets all three.
        const Json* source = json.IsArray() ? &json.Items()[index] : json.IsObject() ? json.Find(names.substr(index, 1)) : &json;
        if (source) ReadReal(*target, *source, reader);
        ++index;
    }
}

Json WriteNumbers(std::initializer_list<float> values, std::string_view names, JsonForm form) {
    Json json;
    size_t index = 0;
    // Authored form gives [1, 2], the other forms {"x": 1, "y": 2}. `index` matters for the names
    // alone, so it moves only there.
    for (const float value : values) form == JsonForm::Authored ? json.Push(value) : json.Set(names.substr(index++, 1), value);
    return json;
}

// Lets a `Bounds` be handled as a record with two named fields. It holds a reference, so reading
// through it changes the caller's bounds directly.
struct BoundsFields {
    Bounds& bounds;
    void Describe(Fields& fields) { fields("center", bounds.center)("size", bounds.size); }
};

}  // namespace

void Codec<bool>::Read(bool& value, const Json& json, JsonReader& reader) {
    if (KeepsValue(json, reader)) return;
    const bool lenient = reader.form == JsonForm::Remote;
    // Case is ignored, so a remote "TRUE" or "False" counts as a boolean.
    const auto spells = [&](const char* word) { return lenient && json.IsString() && strcasecmp(json.AsString().c_str(), word) == 0; };
    if (lenient && json.IsNumber()) {
        value = json.AsNumber() != 0;
    } else {
        // "false" has to be caught before `AsBool` is tried. Any other string goes on to it.
        value = spells("true") || (!spells("false") && json.AsBool());
    }
}

void Codec<std::string>::Read(std::string& value, const Json& json, JsonReader& reader) {
    if (KeepsValue(json, reader)) return;
    // Stored nulls have already returned, so this empties the string for the other forms.
    if (json.IsNull()) return value.clear();
    // Outside stored form an unquoted 12 or true is taken as its own JSON text, "12" or "true".
    value = reader.form != JsonForm::Stored && (json.IsNumber() || json.IsBool()) ? json.Dump() : json.AsString();
}

void Codec<int>::Read(int& value, const Json& json, JsonReader& reader) { ReadInteger(value, json, reader); }
void Codec<unsigned>::Read(unsigned& value, const Json& json, JsonReader& reader) { ReadInteger(value, json, reader); }
void Codec<int64_t>::Read(int64_t& value, const Json& json, JsonReader& reader) { ReadInteger(value, json, reader); }
void Codec<float>::Read(float& value, const Json& json, JsonReader& reader) { ReadReal(value, json, reader); }
void Codec<double>::Read(double& value, const Json& json, JsonReader& reader) { ReadReal(value, json, reader); }
// Null is a value like any other here, so it is copied even in stored form.
void Codec<Json>::Read(Json& value, const Json& json, JsonReader&) { value = json; }
void Codec<Vec2>::Read(Vec2& v, const Json& json, JsonReader& reader) { ReadNumbers({&v.x, &v.y}, "xy", json, reader); }
void Codec<Vec3>::Read(Vec3& v, const Json& json, JsonReader& reader) { ReadNumbers({&v.x, &v.y, &v.z}, "xyz", json, reader); }
void Codec<Vec4>::Read(Vec4& v, const Json& json, JsonReader& reader) { ReadNumbers({&v.x, &v.y, &v.z, &v.w}, "xyzw", json, reader); }
void Codec<Rect>::Read(Rect& r, const Json& json, JsonReader& reader) {
    ReadNumbers({&r.x, &r.y, &r.width, &r.height}, "xywh", json, reader);
}

void Codec<Vec2i>::Read(Vec2i& value, const Json& json, JsonReader& reader) {
    // Starts from the current value, so that a member missing from an object, or a stored null,
    // leaves that component as it was.
    Vec2 real{value};
    Codec<Vec2>::Read(real, json, reader);
    value = {RoundToInt(real.x), RoundToInt(real.y)};
}

void Codec<Quat>::Read(Quat& q, const Json& json, JsonReader& reader) {
    // The length tells the meanings apart: three numbers are angles, four are the quaternion's
    // components. Other lengths throw in `ReadNumbers`.
    if (json.IsArray() && json.Items().size() == 3) {
        q = Euler(FromJson<Vec3>(json, reader.form));
    } else if (json.IsNumber()) {
        q = Euler(0, 0, json.AsFloat());  // The one rotation a flat picture has.
    } else {
        ReadNumbers({&q.x, &q.y, &q.z, &q.w}, "xyzw", json, reader);
    }
}

void Codec<Color>::Read(Color& c, const Json& json, JsonReader& reader) {
    if (json.IsString()) {
        const auto parsed = Color::FromHex(json.AsString());
        if (!parsed) throw JsonError(fmt::format("\"{}\" is not a colour", json.AsString()));
        c = *parsed;
    } else if (json.IsArray() && json.Items().size() == 3) {
        // Three numbers leave alpha as it was.
        ReadNumbers({&c.r, &c.g, &c.b}, "rgb", json, reader);
    } else {
        ReadNumbers({&c.r, &c.g, &c.b, &c.a}, "rgba", json, reader);
    }
}

void Codec<Bounds>::Read(Bounds& value, const Json& json, JsonReader& reader) {
    BoundsFields fields{value};
    RecordRef(fields).Read(json, reader);
}

Json Codec<bool>::Write(const bool& value, JsonForm) { return value; }
Json Codec<int>::Write(const int& value, JsonForm) { return value; }
Json Codec<unsigned>::Write(const unsigned& value, JsonForm) { return value; }
Json Codec<int64_t>::Write(const int64_t& value, JsonForm) { return value; }
Json Codec<float>::Write(const float& value, JsonForm) { return value; }
Json Codec<double>::Write(const double& value, JsonForm) { return value; }
Json Codec<std::string>::Write(const std::string& value, JsonForm) { return value; }
Json Codec<Json>::Write(const Json& value, JsonForm) { return value; }
Json Codec<Vec2>::Write(const Vec2& v, JsonForm form) { return WriteNumbers({v.x, v.y}, "xy", form); }
Json Codec<Vec2i>::Write(const Vec2i& v, JsonForm form) { return ToJson(Vec2{v}, form); }
Json Codec<Vec3>::Write(const Vec3& v, JsonForm form) { return WriteNumbers({v.x, v.y, v.z}, "xyz", form); }
Json Codec<Vec4>::Write(const Vec4& v, JsonForm form) { return WriteNumbers({v.x, v.y, v.z, v.w}, "xyzw", form); }
Json Codec<Quat>::Write(const Quat& q, JsonForm form) { return WriteNumbers({q.x, q.y, q.z, q.w}, "xyzw", form); }
Json Codec<Color>::Write(const Color& c, JsonForm form) { return WriteNumbers({c.r, c.g, c.b, c.a}, "rgba", form); }
Json Codec<Rect>::Write(const Rect& r, JsonForm form) { return WriteNumbers({r.x, r.y, r.width, r.height}, "xywh", form); }
// The cast is there because `BoundsFields` holds a mutable reference, which reading needs.
Json Codec<Bounds>::Write(const Bounds& value, JsonForm form) { return ToJson(BoundsFields{const_cast<Bounds&>(value)}, form); }

int Detail::ReadEnum(const EnumInfo& info, int current, const Json& json, JsonReader& reader) {
    // An authored list combines flags: names worth 1 and 4 give 5, and an empty list gives 0. Each
    // item starts from 0, not from `current`, so flags that were set before do not linger.
    if (json.IsArray() && reader.form == JsonForm::Authored) {
        int mask = 0;
        for (const Json& flag : json.Items()) mask |= ReadEnum(info, 0, flag, reader);
        return mask;
    }
    // Anything but a string is read as the number itself. A stored null leaves `current` to be
    // returned.
    if (!json.IsString()) {
        ReadInteger(current, json, reader);
        return current;
    }
    if (const auto value = info.Parse(json.AsString())) return *value;
    // The message lists the accepted names, so that a misspelt one can be put right from the error
    // alone.
    std::vector<std::string_view> names;
    for (const auto& entry : info.Entries()) names.push_back(entry.name);
    throw JsonError(fmt::format("\"{}\" is none of {}", json.AsString(), fmt::join(names, ", ")));
}

const Json::Array* Detail::ListItems(const Json& json, const JsonReader& reader) {
    // Static, because the caller is handed a pointer to it. A null outside stored form thus
    // empties the list, while a null pointer tells the caller to keep it.
    static const Json::Array none;
    return KeepsValue(json, reader) ? nullptr : json.IsNull() ? &none : &json.Items();
}

}  // namespace Kestrane
