/*
 * Reads comma-separated text in two ways: Parse builds a map from row name to cells keyed by
 * column name, while ParseRows gives bare lists of cells. The two lookups at the end work on what
 * Parse stored and return copies.
 */
#include "Scripts/foundation/remote/CsvEntryTable.h"

#include "Engine/core/Strings.h"

namespace Kestrane {

CsvEntryTable CsvEntryTable::Parse(std::string_view csvText) {
    CsvEntryTable table;
    const std::vector<std::string> lines = Split(csvText, '\n', EmptyPieces::Drop);
    if (lines.size() < 2) return table;
    const std::vector<std::string> header = Split(Trim(lines[0]), ',');
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = Split(Trim(lines[line]), ',');
        const std::string name = Trim(cells[0]);
        if (name.empty()) break;
        Row row;
        // The shorter of the two lines sets the limit: under the header name,a,b the row x,1 gets
        // a = 1 and no b.
        for (size_t column = 1; column < std::min(header.size(), cells.size()); ++column) row[header[column]] = cells[column];
        // A repeated name replaces the whole earlier row; the two are not merged.
        table._entries[name] = std::move(row);
    }
    return table;
}

std::vector<std::vector<std::string>> CsvEntryTable::ParseRows(std::string_view csvText) {
    const std::vector<std::string> lines = Split(csvText, '\n');
    std::vector<std::vector<std::string>> rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        if (!IsBlank(lines[line])) rows.push_back(Split(Trim(lines[line]), ','));
    }
    return rows;
}

std::optional<std::string> CsvEntryTable::TryGetValue(std::string_view entryName, std::string_view key) const {
    const Row* row = TryGetEntry(entryName);
    // A missing row and a missing column give the same empty result.
    const std::string* cell = row ? row->Find(key) : nullptr;
    return cell ? std::optional(*cell) : std::nullopt;
}

std::vector<std::string> CsvEntryTable::GetAllEntryNames() const {
    std::vector<std::string> names;
    for (const auto& [name, row] : _entries) names.push_back(name);
    return names;
}

}  // namespace Kestrane
