#pragma once

#include <optional>
#include <string>

#include "Engine/core/Json.h"
#include "Scripts/foundation/remote/CsvEntryTable.h"

namespace Kestrane {

/// The text of one configuration file. It is parsed on first use, once for all the entries that read it.
class RemoteFile {
public:
    explicit RemoteFile(std::string text) : _rawText(std::move(text)) {}

    const CsvEntryTable& Table() const { return _table ? *_table : _table.emplace(CsvEntryTable::Parse(_rawText)); }
    /// Throws `JsonError` each time it is asked for a text that is not JSON.
    const Json& AsJson() const { return _json ? *_json : _json.emplace(Json::Parse(_rawText)); }

private:
    std::string _rawText;
    mutable std::optional<CsvEntryTable> _table;
    mutable std::optional<Json> _json;
};

}  // namespace Kestrane
