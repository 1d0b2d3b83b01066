#include "Scripts/foundation/sdk/local/EventJournal.h"

#include <algorithm>
#include <fstream>

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Files.h"
#include "Engine/platform/Preferences.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view LogTag = "[EventJournal] ";
/// Far beyond what any player logs; a larger number is damage, and counting on from it could overflow.
constexpr int64_t MaxNumber = int64_t{1} << 53;

/// 0 for a line without a believable number.
int64_t NumberOf(const Json& line) {
    const Json* number = line.IsObject() ? line.Find("seq") : nullptr;
    if (!number || !number->IsInteger() || number->AsInteger() < 1 || number->AsInteger() > MaxNumber) return 0;
    return number->AsInteger();
}

/// A kill in the middle of a write leaves part of a line at the end, which goes: the record still holds the whole line.
std::string CompleteLines(const fs::path& file) {
    std::string text = Files::Read(file).value_or("");
    const size_t end = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    if (end == text.size()) return text;
    std::error_code error;
    fs::resize_file(file, end, error);
    text.resize(end);
    return text;
}

/// The number of the file's last line, or of the older file's when a kill fell between starting a new file and writing to it.
int64_t LastNumberIn(const fs::path& file) {
    for (const fs::path& path : {file, fs::path(file.string() + ".old")}) {
        const std::string text = CompleteLines(path);
        if (text.empty()) continue;
        const size_t start = text.rfind('\n', text.size() - 2);
        try {
            return NumberOf(Json::Parse(std::string_view(text).substr(start == std::string::npos ? 0 : start + 1)));
        } catch (const JsonError&) {
            return 0;
        }
    }
    return 0;
}

std::vector<Json> ReadRecord(const std::string& record) {
    if (!LocalStorage::HasKey(record)) return {};
    try {
        Json lines = Json::Parse(LocalStorage::GetString(record));
        if (lines.IsArray() && std::ranges::all_of(lines.Items(), [](const Json& line) { return NumberOf(line) > 0; }))
            return std::move(lines.Items());
    } catch (const JsonError&) {
    }
    Log::Warning(
        Format("{0}The events of the last commit, in '{1}', cannot be read; any that the journal lacks are lost.", LogTag, record));
    return {};
}

}  // namespace

EventJournal::EventJournal(fs::path file, std::string record, uintmax_t maxBytes)
    : _file(std::move(file)), _record(std::move(record)), _maxBytes(maxBytes) {
    Preferences::OnCommitted().Subscribe(this, &EventJournal::WriteWaiting);
    Recover();
}

void EventJournal::Recover() {
    const int64_t written = LastNumberIn(_file);
    _next = written + 1;
    for (const Json& line : ReadRecord(_record)) {
        const int64_t number = NumberOf(line);
        if (number > written) Write(line);
        _next = std::max(_next, number + 1);
    }
}

void EventJournal::Append(const Json& line) {
    Json numbered = Json::Object{{"seq", _next++}};
    if (line.IsObject()) {
        for (const auto& [name, value] : line.Members()) numbered.Set(name, value);
    }
    if (_waiting.size() >= MaxWaitingLines) {
        _waiting.erase(_waiting.begin());
        if (!std::exchange(_dropLogged, true)) Log::Warning(Format("{0}Progress is not being saved, so events are being dropped.", LogTag));
    }
    _waiting.push_back(std::move(numbered));
    LocalStorage::SetString(_record, Json(_waiting).Dump());
}

void EventJournal::WriteWaiting() {
    for (const Json& line : std::exchange(_waiting, {})) Write(line);
}

void EventJournal::Write(const Json& line) {
    // A write that failed may have left part of its line, which the next one must not run on from.
    if (_writeFailed) CompleteLines(_file);
    const std::string text = line.Dump() + '\n';
    std::error_code error;
    const uintmax_t size = fs::file_size(_file, error);
    if (!error && size + text.size() > _maxBytes) fs::rename(_file, _file.string() + ".old", error);

    std::ofstream stream(_file, std::ios::app | std::ios::binary);
    stream << text << std::flush;
    _writeFailed = !stream;
    if (_writeFailed && !std::exchange(_failureLogged, true)) Log::Warning(Format("{0}Cannot write to {1}", LogTag, _file.string()));
}

}  // namespace Kestrane
