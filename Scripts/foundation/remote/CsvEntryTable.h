#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/core/OrderedMap.h"

namespace Kestrane {

/// A table of named rows. The first line names the columns and each later line starts with its row's name. There is no quoting, only
/// whole lines and row names are trimmed, and the table ends at a line of white space or a row without a name.
class CsvEntryTable {
public:
    using Row = OrderedMap<std::string, std::string>;

    static CsvEntryTable Parse(std::string_view csvText);
    /// The cells of every line after the first, leaving out blank lines.
    static std::vector<std::vector<std::string>> ParseRows(std::string_view csvText);

    /// Null when there is no such row.
    const Row* TryGetEntry(std::string_view entryName) const { return _entries.Find(entryName); }
    std::optional<std::string> TryGetValue(std::string_view entryName, std::string_view key) const;
    std::vector<std::string> GetAllEntryNames() const;

private:
    OrderedMap<std::string, Row> _entries;
};

}  // namespace Kestrane
