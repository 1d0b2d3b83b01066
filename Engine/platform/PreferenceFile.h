#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "Engine/platform/FileDescriptor.h"
#include "Engine/platform/Preferences.h"

struct sqlite3;

namespace Kestrane {

/// The SQLite database behind `Preferences`. It holds a lock on its folder for as long as it lives.
class PreferenceFile {
public:
    using Keys = std::set<std::string, std::less<>>;
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    static constexpr const char* FileName = "preferences.db";

    /// Throws when the folder is locked by another game.
    explicit PreferenceFile(const std::filesystem::path& folder);

    /// Everything stored. A file that cannot be read is renamed and counts as empty; throws when even that fails.
    PreferenceMap Load();
    /// Writes the `changed` keys, and deletes those of them that `values` lacks, as one transaction. Throws when nothing was written.
    void Commit(const PreferenceMap& values, const Keys& changed);

private:
    void SetAside(const std::string& reason) const;

    std::filesystem::path _path;
    FileDescriptor _folderLock;
    Database _database;  ///< Opened by the first commit, and anew after a failed one.
};

}  // namespace Kestrane
