#include "Scripts/foundation/sdk/local/EventJournal.h"

#include <fstream>

#include "Engine/core/Log.h"

namespace Kestrane {

void EventJournal::Append(const Json& line) {
    const std::string text = line.Dump() + '\n';
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(_file, error);
    if (!error && size + text.size() > _maxBytes) std::filesystem::rename(_file, _file.string() + ".old", error);

    std::ofstream stream(_file, std::ios::app | std::ios::binary);
    stream << text << std::flush;
    if (!stream && !std::exchange(_failureLogged, true)) Log::Warning("EventJournal: cannot write to " + _file.string());
}

}  // namespace Kestrane
