/*
 * Moves described records to and from JSON by running their own description against a visitor.
 * Populate starts a read with an empty place; each ReadAt adds its step to that place and cuts it
 * off again on success. RecordRef matches members to fields by the rules of the reader's form, and
 * Write walks the same fields to build an object.
 */
#include "Engine/core/Fields.h"

#include <fmt/format.h>

namespace Kestrane {
namespace {

/// An error that already says where it happened, so that the enclosing fields pass it on unchanged.
struct PlacedError : JsonError {
    using JsonError::JsonError;
};

// The innermost failing step puts the whole place before the message, as in "steps[2].reward:
// ...". Outer steps rethrow it as a PlacedError; that catch must come first, or each level would
// add its own prefix.
void ReadStep(FieldRef field, std::string_view separator, std::string_view step, const Json& json, JsonReader& reader) {
    const size_t length = reader.place.size();
    reader.place.append(separator).append(step);
    try {
        field.Read(json, reader);
    } catch (const PlacedError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw PlacedError(reader.place + ": " + error.what());
    }
    reader.place.resize(length);
}

}  // namespace

void FieldRef::ReadAt(std::string_view step, const Json& json, JsonReader& reader) const {
    // No dot at the top level, so "steps", an index and "reward" join to "steps[2].reward".
    ReadStep(*this, reader.place.empty() ? "" : ".", step, json, reader);
}

void FieldRef::ReadAt(size_t index, const Json& json, JsonReader& reader) const {
    ReadStep(*this, "", fmt::format("[{}]", index), json, reader);
}

void RecordRef::ForEachField(const Visitor& visitor) const {
    struct Adapter final : Fields {
        const Visitor& visitor;
        explicit Adapter(const Visitor& v) : visitor(v) {}
        void Visit(std::string_view name, FieldRef field, const FieldMark& mark) override { visitor(name, field, mark); }
    } adapter{visitor};
    _describe(_record, adapter);
}

// Runs through the whole description without stopping early; if a name is listed twice, the last
// field wins.
std::optional<FieldRef> RecordRef::Find(std::string_view name) const {
    std::optional<FieldRef> found;
    ForEachField([&](std::string_view candidate, FieldRef field, const FieldMark&) {
        if (candidate == name) found.emplace(field);
    });
    return found;
}

void RecordRef::Read(const Json& json, JsonReader& reader) const {
    if (json.IsNull() && reader.form != JsonForm::Authored) return;
    const Json::Object& members = json.Members();
    const bool remote = reader.form == JsonForm::Remote;
    size_t used = 0;
    ForEachField([&](std::string_view name, FieldRef field, const FieldMark& mark) {
        // A remote payload cannot reach a field marked as not remote: its member is passed over
        // without an error.
        const Json* member = !remote ? json.Find(name) : mark.remote ? json.FindIgnoringCase(name) : nullptr;
        if (!member) return;
        field.ReadAt(name, *member, reader);
        ++used;
    });
    // Equal counts skip the search for strangers. With fields a and b, members a, b and x give 2
    // against 3, and the loop then names x. By then a and b have been set.
    if (reader.form != JsonForm::Authored || used == members.size()) return;
    for (const auto& [name, value] : members) {
        // Thrown without a place; the enclosing ReadStep adds one if this record is nested.
        if (!Find(name)) throw JsonError(fmt::format("unknown field \"{}\"", name));
    }
}

Json RecordRef::Write(JsonForm form) const {
    Json::Object members;
    ForEachField([&](std::string_view name, FieldRef field, const FieldMark& mark) {
        // A field whose codec has no Write still gets its member, holding a default `Json`.
        if (form != JsonForm::Remote || mark.remote) members.emplace_back(name, field.Write(form));
    });
    return members;
}

void Populate(FieldRef target, const Json& json, JsonForm form) {
    JsonReader reader{form};
    target.Read(json, reader);
}

}  // namespace Kestrane
