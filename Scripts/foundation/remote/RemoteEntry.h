#pragma once

#include <string>
#include <vector>

#include "Engine/core/Event.h"
#include "Engine/scene/Assets.h"
#include "Scripts/foundation/remote/RemoteFile.h"

namespace Kestrane {

/// A tuning asset whose shipped values a downloaded file may overwrite until the game ends. Its file names its "type" (registered with
/// `Registry::DataAssets`) and the three names below, and is listed in RemoteConfigSettings.json.
class RemoteEntry : public DataAsset {
public:
    std::string entryName;          ///< The CSV row, or the member of the JSON document; empty for the whole document.
    std::string remoteFileName;     ///< The file that overrides this entry, with its extension.
    std::string remoteFeatureName;  ///< The remote feature that lists the file.
    Event<> OnValueApplied;

    void Describe(Fields& fields) final;
    virtual void Apply(const RemoteFile& file) = 0;

protected:
    /// The entry's own fields.
    virtual void DescribeValues(Fields& fields) = 0;
};

/// Takes the cells of its row into the int, float, bool and string fields that are marked with a `CsvColumn`.
class RemoteCsvEntry : public RemoteEntry {
public:
    void Apply(const RemoteFile& file) override;
    /// The same for any record; `targetName` is for messages. A missing row or column changes nothing.
    static void ApplyEntry(RecordRef target, std::string_view targetName, std::string_view entryName, const CsvEntryTable& table);
};

template <class DTO = void>
class RemoteJsonEntry;

/// `RemoteJsonEntry<>` takes the members of its section into every field that is not marked `NotRemote`. Lists and nested records are
/// replaced whole.
template <>
class RemoteJsonEntry<void> : public RemoteEntry {
public:
    void Apply(const RemoteFile& file) final;

protected:
    /// Whether the section was accepted.
    virtual bool ApplyJson(const Json& section);
    void ReportRejected(const std::vector<std::string>& problems) const;

private:
    const Json* TryGetSection(const Json& json) const;
};

/// Reads its section as a DTO, and changes only when that is valid.
template <class DTO>
class RemoteJsonEntry : public RemoteJsonEntry<> {
protected:
    /// Adds a line for each problem.
    virtual bool Validate(const DTO& payload, std::vector<std::string>& problems) = 0;
    virtual void ApplyPayload(const DTO& payload) = 0;

private:
    bool ApplyJson(const Json& section) final {
        const DTO payload = FromJson<DTO>(section, JsonForm::Remote);
        std::vector<std::string> problems;
        if (!Validate(payload, problems)) {
            ReportRejected(problems);
            return false;
        }
        ApplyPayload(payload);
        return true;
    }
};

}  // namespace Kestrane
