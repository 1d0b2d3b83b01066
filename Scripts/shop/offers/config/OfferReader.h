#pragma once

#include "Engine/core/Fields.h"

namespace Kestrane {

/// Reads one record of an offer file. The files are edited by hand, so names match in any case, numbers may be quoted (one that makes
/// no sense is 0, with a warning) and one text stands for a list of one. Throws `JsonError` on a wrong shape or a number out of range.
void ReadOfferRecord(RecordRef record, const Json& json);

/// The same for an array, without its null entries.
template <class Record>
std::vector<Record> ReadOfferRecords(const Json& json) {
    std::vector<Record> records;
    for (const Json& entry : json.Items()) {
        if (!entry.IsNull()) ReadOfferRecord(records.emplace_back(), entry);
    }
    return records;
}

}  // namespace Kestrane
