#pragma once

#include <optional>
#include <string_view>

#include "Engine/core/Fields.h"

namespace Kestrane {

/// Keeps records as JSON files in the save folder. `dataKey` is a path below that folder. A failure is logged and then thrown on.
class JSONDataHandler {
public:
    template <class T>
    static void Save(std::string_view dataKey, const T& record) {
        Write(dataKey, ToJson(record));
    }

    /// Nothing when there is no such file.
    template <class T>
    static std::optional<T> TryLoad(std::string_view dataKey) {
        T record{};
        if (!Read(dataKey, record)) return std::nullopt;
        return record;
    }

private:
    static void Write(std::string_view dataKey, const Json& json);
    static bool Read(std::string_view dataKey, FieldRef record);
};

}  // namespace Kestrane
