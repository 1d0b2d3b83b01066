#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kestrane {

/// Files in the game's data folder, each named by its key. A failure is logged with the key and then thrown on to the caller.
class BytesDataHandler {
public:
    static void Save(std::string_view key, std::string_view bytes);
    /// Nothing when there is no such file.
    static std::optional<std::string> TryLoad(std::string_view key);
    static void Clear(std::string_view key);
};

}  // namespace Kestrane
