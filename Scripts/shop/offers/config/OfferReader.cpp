/*
 * Fills a record from a JSON object by walking the fields the record describes and looking up each
 * by name. ReadAsOneOf picks the Read overload for the field's type, and the types without one go
 * to Populate. Lists of nested records lead back to ReadOfferRecord, so the same tolerance holds
 * at those levels. Odd numbers and string lists are logged and replaced, while a record that is
 * not an object throws and ends the whole read.
 */
#include "Scripts/shop/offers/config/OfferReader.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Scripts/shop/offers/config/OfferRecords.h"

namespace Kestrane {
namespace {

// Used in log messages only.
template <class Number>
constexpr std::string_view NumberName = std::is_integral_v<Number>      ? "Int32"
                                        : std::is_same_v<Number, float> ? "Single"
                                                                        : "Double";

// Null and blank text mean "not set" and give no warning; true reads as 1 and false as 0. The
// fallback is only named in the message, the caller supplies the value itself.
std::optional<double> ReadWideNumber(const Json& json, std::string_view type, std::string_view fallback) {
    if (json.IsNull() || (json.IsString() && IsBlank(json.AsString()))) return {};
    if (json.IsBool()) return json.AsBool() ? 1 : 0;
    if (json.IsNumber()) return json.AsNumber();
    if (!json.IsString()) {
        Log::Warning(Format("OfferTolerantNumberConverter: unexpected token {0} for numeric field of type {1}. Using {2}.", json.KindName(),
                            type, fallback));
        return {};
    }
    // Commas are dropped as digit grouping, so "1,500" reads as 1500. A decimal comma is not
    // recognised: "1,5" reads as 15.
    const auto number = ParseDouble(ReplaceAll(json.AsString(), ",", ""));
    if (!number)
        Log::Warning(Format("OfferTolerantNumberConverter: could not read \"{0}\" as {1}. Using {2}.", json.AsString(), type, fallback));
    return number;
}

template <class Number>
std::optional<Number> ReadNumber(const Json& json, std::string_view fallback) {
    const auto wide = ReadWideNumber(json, NumberName<Number>, fallback);
    // Narrowed only here, after the text was read as a double. An empty result is passed on so
    // that each Read overload can choose its own fallback.
    return wide ? std::optional(FromJson<Number>(*wide)) : std::nullopt;
}

// The quoted fallback and the one in value_or have to agree, or the warning would name a wrong
// value.
void Read(int& value, const Json& json) { value = ReadNumber<int>(json, "0").value_or(0); }
void Read(float& value, const Json& json) { value = ReadNumber<float>(json, "0").value_or(0); }
// Optional fields keep "not set" apart from 0: a blank text gives null, "0" gives 0.
// WarnOnInvalidItems relies on this for dynamic_attribute.
void Read(std::optional<int>& value, const Json& json) { value = ReadNumber<int>(json, "null"); }
void Read(std::optional<double>& value, const Json& json) { value = ReadNumber<double>(json, "null"); }

void Read(std::vector<std::string>& texts, const Json& json) {
    if (json.IsArray()) {
        Populate(texts, json, JsonForm::Remote);
    } else if (json.IsString()) {
        // "a" becomes a list with the one entry "a". A blank text adds nothing rather than an
        // empty entry.
        if (!IsBlank(json.AsString())) texts = {json.AsString()};
    } else if (!json.IsNull()) {
        Log::Warning(
            Format("OfferTolerantStringListConverter: unexpected token {0} for string-list field. Using an empty list.", json.KindName()));
    }
}

void Read(OrderedMap<std::string, int>& numbers, const Json& json) {
    if (json.IsNull()) return;
    // Each value goes through the int overload, so "60" in quotes reads as 60.
    for (const auto& [name, number] : json.Members()) Read(numbers[name], number);
}

template <Described Record>
void Read(std::vector<Record>& records, const Json& json) {
    if (!json.IsNull()) records = ReadOfferRecords<Record>(json);
}

/// Null rules and limits keep their place: a null rule passes.
template <Described Record>
void Read(std::vector<std::optional<Record>>& records, const Json& json) {
    if (json.IsNull()) return;
    for (const Json& entry : json.Items()) {
        // The empty entry is added first and filled only if there is an object, so [null, {...}]
        // gives two entries, the first without a value.
        records.emplace_back();
        if (!entry.IsNull()) ReadOfferRecord(records.back().emplace(Record{}), entry);
    }
}

/// False when the field has none of these types.
template <class... Type>
bool ReadAsOneOf(FieldRef field, const Json& json) {
    // The fold stops at the first type that matches. Read returns nothing, so the comma supplies
    // the true; a null value also counts as read and does not reach Populate.
    return ((field.As<Type>() && (Read(*field.As<Type>(), json), true)) || ...);
}

}  // namespace

void ReadOfferRecord(RecordRef record, const Json& json) {
    if (!json.IsObject()) throw JsonError(Format("expected an object, found {0}", json.KindName()));
    record.ForEachField([&](std::string_view name, FieldRef field, const FieldMark&) {
        const Json* member = json.FindIgnoringCase(name);
        // An absent member leaves the field at its default.
        if (!member) return;
        // A type with its own Read overload takes effect only when it is listed here. Plain texts,
        // flags and OfferFlag are not, and go to Populate.
        const bool read = ReadAsOneOf<int, float, std::optional<int>, std::optional<double>, std::vector<std::string>,
                                      OrderedMap<std::string, int>, std::vector<OfferItemContent>, std::vector<OfferCooldown>,
                                      std::vector<std::optional<OfferRule>>, std::vector<std::optional<OfferLimit>>>(field, *member);
        if (!read) Populate(field, *member, JsonForm::Remote);
    });
}

}  // namespace Kestrane
