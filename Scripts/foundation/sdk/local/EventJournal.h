#pragma once

#include <filesystem>

#include "Engine/core/Json.h"

namespace Kestrane {

/// A JSON-lines file of bounded size: when it is full it becomes the one older file beside it, and a new one starts.
class EventJournal {
public:
    static constexpr uintmax_t DefaultMaxBytes = 512 * 1024;

    explicit EventJournal(std::filesystem::path file, uintmax_t maxBytes = DefaultMaxBytes) : _file(std::move(file)), _maxBytes(maxBytes) {}

    /// A line that cannot be written is lost; the first such failure is logged.
    void Append(const Json& line);

private:
    std::filesystem::path _file;
    uintmax_t _maxBytes;
    bool _failureLogged = false;
};

}  // namespace Kestrane
