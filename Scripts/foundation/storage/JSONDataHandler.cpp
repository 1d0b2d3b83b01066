/*
 * Does the file work behind the Save and TryLoad templates; a false from Read means that the file
 * is absent, while failures to read or parse are thrown.
 */
#include "Scripts/foundation/storage/JSONDataHandler.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Files.h"

namespace Kestrane {

void JSONDataHandler::Write(std::string_view dataKey, const Json& json) {
    try {
        Files::Write(Files::DataFolder() / dataKey, json.Dump());
    } catch (const std::exception& error) {
        Log::Error(Format("Save {0} data error: {1}", dataKey, error.what()));
        throw;
    }
}

bool JSONDataHandler::Read(std::string_view dataKey, FieldRef record) {
    try {
        const std::filesystem::path file = Files::DataFolder() / dataKey;
        if (!Files::Exists(file)) return false;
        const std::optional<std::string> text = Files::Read(file);
        if (!text) throw std::runtime_error("cannot read " + file.string());
        // Fills the caller's record in place, so a throw may leave it half filled; TryLoad's
        // record is a local that is then dropped.
        Populate(record, Json::Parse(*text), JsonForm::Stored);
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format("Load {0} data error: {1}", dataKey, error.what()));
        throw;
    }
}

}  // namespace Kestrane
