#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kestrane {

/// Lets a developer swap a configuration file for one of the variants in Assets/RemoteConfigOverrides, which are named
/// <variant>__<file>. The choice is stored and applied after every remote pass. File names go without extension and ignore case.
class RemoteConfigOverrides {
public:
    /// Hooks the offer engine's start and the arrival of the remote configuration. Runs once, at start-up.
    static void Initialize();

    /// The files that have variants, sorted.
    static std::vector<std::string> FileNames();
    static std::vector<std::string> GetVariants(std::string_view fileName);
    /// Empty for none.
    static std::string GetSelectedVariant(std::string_view fileName);
    static void SelectVariant(std::string_view fileName, std::string_view variant);
    /// The shipped values return with the next launch.
    static void ClearAll();

    static void ApplyToEntries();
    /// Also to the offer engine, and tells the game to re-read its tuning.
    static void ApplyAndNotify();
};

}  // namespace Kestrane
