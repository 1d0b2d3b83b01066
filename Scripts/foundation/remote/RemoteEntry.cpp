/*
 * Writes the contents of a configuration file into the fields of a tuning asset. CSV entries find
 * their row, match cells to fields by the marked column and convert the text to suit the field's
 * type. JSON entries find their section and pass it to ApplyJson, which subclasses replace to
 * validate it or to read it through a copy. OnValueApplied follows: for CSV even when no row
 * matched, for JSON only when the section was accepted.
 */
#include "Scripts/foundation/remote/RemoteEntry.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Scripts/foundation/remote/RemoteConfigController.h"

namespace Kestrane {
namespace {

struct CsvTarget {
    std::string_view name;
    std::string_view fieldName;
    FieldRef field;

    /// False when the field is not a T, or there is no value.
    template <class T>
    bool TrySet(const std::optional<T>& value) const {
        T* current = field.As<T>();
        if (!current || !value) return false;
        if (RemoteConfigController::IsLogEnabled()) {
            Log::Info(Format("[RCC] Updated: target: {0} field: {1} oldValue: {2} newValue: {3}", name, fieldName, *current, *value));
        }
        *current = *value;
        return true;
    }
};

// Always yields a value, so a bool field takes any cell: text that ParseBool cannot read is true
// when it trims to 1 and false otherwise.
bool ParseBooleanValue(std::string_view cell) { return ParseBool(cell).value_or(Trim(cell) == "1"); }

void ApplyValue(const CsvTarget& target, const std::string& cell) {
    // The field's type picks the conversion, because TrySet refuses a field of another type. For
    // the cell 3 and a float field, the int attempt fails and the float attempt stores 3.
    const bool applied = target.TrySet(ParseInt(cell)) || target.TrySet(ParseFloat(cell)) || target.TrySet<bool>(ParseBooleanValue(cell)) ||
                         target.TrySet<std::string>(cell);
    if (applied || !RemoteConfigController::IsLogEnabled()) return;
    // Also reached when an int or float field gets a cell that does not parse; the field then
    // keeps its value.
    Log::Error(Format("[RCC] Unsupported field type {0} for remote config on field {1} in {2}", TypeName(target.field.Type()),
                      target.fieldName, target.name));
}

}  // namespace

void RemoteEntry::Describe(Fields& fields) {
    // The mark on these three keeps a JSON payload from changing which file, feature or section
    // the entry reads.
    fields("entryName", entryName, NotRemote);
    fields("remoteFileName", remoteFileName, NotRemote);
    fields("remoteFeatureName", remoteFeatureName, NotRemote);
    DescribeValues(fields);
}

void RemoteCsvEntry::Apply(const RemoteFile& file) {
    ApplyEntry(*this, Name(), entryName, file.Table());
    OnValueApplied();
}

void RemoteCsvEntry::ApplyEntry(RecordRef target, std::string_view targetName, std::string_view entryName, const CsvEntryTable& table) {
    target.ForEachField([&](std::string_view fieldName, FieldRef field, const FieldMark& mark) {
        if (mark.column.empty()) return;
        if (const auto cell = table.TryGetValue(entryName, mark.column)) ApplyValue({targetName, fieldName, field}, *cell);
    });
}

void RemoteJsonEntry<>::Apply(const RemoteFile& file) {
    try {
        const Json* section = TryGetSection(file.AsJson());
        // The event is skipped when ApplyJson returns false or throws, so listeners do not hear of
        // a rejected section.
        if (section && ApplyJson(*section)) OnValueApplied();
    } catch (const JsonError& error) {
        Log::Error(Format("[RCC] Failed to apply json to {0}: {1}", Name(), error.what()));
    }
}

bool RemoteJsonEntry<>::ApplyJson(const Json& section) {
    JsonReader reader{.form = JsonForm::Remote, .renewRecords = true};
    RecordRef(*this).Read(section, reader);
    return true;
}

const Json* RemoteJsonEntry<>::TryGetSection(const Json& json) const {
    // An empty name selects the whole document, which may then be something other than an object.
    const Json* section = entryName.empty() ? &json : json.Find(entryName);
    if (!section) {
        const char* problem = json.IsObject() ? "has no" : "is not a json object, so it has no";
        Log::Error(Format("[RCC] {0} {1} \"{2}\" entry for {3}", remoteFileName, problem, entryName, Name()));
    }
    return section;
}

void RemoteJsonEntry<>::ReportRejected(const std::vector<std::string>& problems) const {
    Log::Error(Format("[RCC] {0} rejected {1}:\n  {2}", Name(), remoteFileName, Join("\n  ", problems)));
}

}  // namespace Kestrane
