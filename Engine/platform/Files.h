#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrane {

/// Whole files, and the folder in which the game may keep its own.
class Files {
public:
    /// Where the game keeps what outlives a launch. Until one is set, it is a temporary folder that ends with the application.
    static const std::filesystem::path& DataFolder();
    /// Creates the folder when it is missing; throws when it cannot.
    static void SetDataFolder(const std::filesystem::path& folder);
    /// The user's own data folder for an application: $XDG_DATA_HOME/name, or ~/.local/share/name.
    static std::filesystem::path UserDataFolder(std::string_view name);

    static bool Exists(const std::filesystem::path& file);
    /// The file's bytes; nothing when it is missing or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    /// Replaces the file, creating its folder. A crash leaves the old contents or the new, never a mix. Throws `std::system_error`.
    static void Write(const std::filesystem::path& file, std::string_view bytes);
    /// Whether there was such a file and it is gone now.
    static bool Delete(const std::filesystem::path& file);
};

/// A new empty folder that is removed, with all it holds, when this object is.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Kestrane
