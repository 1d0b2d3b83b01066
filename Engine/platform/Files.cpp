/*
 * Reads and replaces whole files and settles where the game's data lives. Questions about files
 * answer with false or nothing on failure, whereas writing and creating folders throw.
 */
#include "Engine/platform/Files.h"

#include <fcntl.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "Engine/core/AppOwned.h"
#include "Engine/platform/FileDescriptor.h"

namespace Kestrane {
namespace fs = std::filesystem;
namespace {

struct DataFolderState {
    fs::path folder;
    std::optional<TemporaryFolder> temporary;
};

[[noreturn]] void ThrowLastError(const fs::path& file) {
    // Saved first, because building the message may overwrite errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "Cannot write " + file.string());
}

void WriteThrough(const fs::path& file, std::string_view bytes) {
    const FileDescriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!output.IsOpen()) ThrowLastError(file);
    while (!bytes.empty()) {
        // write may take just part of the bytes, so the rest goes round again, as does a call
        // interrupted by a signal.
        const ssize_t written = write(output.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) ThrowLastError(file);
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    // The bytes must be on the disk before the caller renames the draft over the real file.
    if (fsync(output.Get()) != 0) ThrowLastError(file);
}

}  // namespace

const fs::path& Files::DataFolder() {
    DataFolderState& state = AppOwned<DataFolderState>();
    // The temporary folder is made when first asked for, and not at all if a folder was set
    // before.
    if (state.folder.empty()) state.folder = state.temporary.emplace().Path();
    return state.folder;
}

void Files::SetDataFolder(const fs::path& folder) {
    fs::create_directories(folder);
    // Made absolute, so a later change of working directory doesn't move it.
    AppOwned<DataFolderState>().folder = fs::absolute(folder);
}

fs::path Files::UserDataFolder(std::string_view name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is ignored, as the XDG convention asks.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / name;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / name;
}

bool Files::Exists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::optional<std::string> Files::Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::ifstream input(file, std::ios::binary);
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken fails here; an empty file gives an empty string,
    // not nothing.
    if (!input.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void Files::Write(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft sits beside the target, since a rename replaces a file in one step just within one
    // file system.
    const fs::path draft = file.string() + ".new";
    try {
        WriteThrough(draft, bytes);
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        Delete(draft);
        throw;
    }
}

bool Files::Delete(const fs::path& file) {
    std::error_code error;
    return fs::remove(file, error);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "kestrane-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) ThrowLastError(pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all doesn't report a failure by throwing, which would end the
    // program in a destructor.
    std::error_code error;
    fs::remove_all(_path, error);
}

}  // namespace Kestrane
