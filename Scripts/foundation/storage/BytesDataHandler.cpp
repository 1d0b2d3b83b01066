/*
 * Each operation runs through WithFile, which builds the path from the key, logs a standard
 * exception with its verb and key, and rethrows it.
 */
#include "Scripts/foundation/storage/BytesDataHandler.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Files.h"

namespace Kestrane {
namespace {

template <class Operation>
auto WithFile(std::string_view verb, std::string_view key, Operation operation) {
    try {
        return operation(Files::DataFolder() / key);
    } catch (const std::exception& error) {
        Log::Error(Format("{0} {1} data error: {2}", verb, key, error.what()));
        throw;
    }
}

}  // namespace

void BytesDataHandler::Save(std::string_view key, std::string_view bytes) {
    WithFile("Save", key, [bytes](const auto& file) { Files::Write(file, bytes); });
}

std::optional<std::string> BytesDataHandler::TryLoad(std::string_view key) {
    return WithFile("Load", key, [](const auto& file) {
        std::optional<std::string> bytes = Files::Read(file);
        // An empty result for a file that exists is turned into an error, so callers do not
        // mistake an unreadable file for a missing one.
        if (!bytes && std::filesystem::exists(file)) throw std::runtime_error("the file cannot be read");
        return bytes;
    });
}

void BytesDataHandler::Clear(std::string_view key) {
    // Removing a file that does not exist is no error.
    WithFile("Clear", key, [](const auto& file) { std::filesystem::remove(file); });
}

}  // namespace Kestrane
