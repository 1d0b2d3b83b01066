#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/core/Json.h"
#include "Engine/core/Ref.h"

namespace Kestrane {

/// A JSON-lines file of bounded size, kept in step with the store. A line reaches the file only once the store has committed the frame
/// that wrote it, so a kill loses a line only together with the progress that it tells of. Until then the line waits, numbered, in a
/// record of the store; a relaunch writes from that record whatever the file lacks, so a kill after the commit loses no line and
/// writes none twice. When the file is full it becomes the one older file beside it, and a new one starts.
class EventJournal final : public Tracked {
public:
    static constexpr uintmax_t DefaultMaxBytes = 512 * 1024;
    /// While the store cannot commit (a read-only or full save folder), the oldest waiting lines beyond these are dropped.
    static constexpr size_t MaxWaitingLines = 200;

    /// `record` is the store's key of the lines that the latest commit took; they are written now if the file lacks them.
    EventJournal(std::filesystem::path file, std::string record, uintmax_t maxBytes = DefaultMaxBytes);

    /// The line, an object, is written after the next commit with its number first, as "seq". One that cannot be written is lost; the
    /// first such failure is logged.
    void Append(const Json& line);

private:
    void Recover();
    void WriteWaiting();
    void Write(const Json& line);

    std::filesystem::path _file;
    std::string _record;
    uintmax_t _maxBytes;
    int64_t _next = 1;
    std::vector<Json> _waiting;  ///< In the store's next commit, oldest first.
    bool _writeFailed = false;
    bool _failureLogged = false;
    bool _dropLogged = false;
};

}  // namespace Kestrane
