/*
 * Answers reads from a map in memory and notes which keys were written, so that a commit passes on
 * only those. `Save` commits at once outside a frame. Between `BeginFrame` and `EndFrame` it only
 * sets a flag, and `EndFrame` does the commit. A failed commit keeps its changed keys and starts a
 * countdown in frames, after which `EndFrame` tries again.
 */
#include "Engine/platform/Preferences.h"

#include <fmt/format.h>

#include <memory>
#include <set>

#include "Engine/core/AppOwned.h"
#include "Engine/core/Log.h"
#include "Engine/platform/PreferenceFile.h"

namespace Kestrane {
namespace {

/// Frames between two attempts at a commit that keeps failing.
constexpr int RetryFrames = 60;

// `unsaved` and `changed` differ: the first ends when `Save` is called, the second only when a
// commit succeeds.
struct PreferenceState {
    PreferenceMap values;
    PreferenceFile::Keys changed;                 ///< Written or deleted since the last commit.
    std::set<std::string, std::less<>> mistyped;  ///< Keys already reported as holding the wrong type.
    std::unique_ptr<PreferenceFile> file;
    Event<> onCommitted;
    bool inFrame = false;
    bool unsaved = false;
    bool commitDue = false;
    int retryIn = 0;  ///< Frames; above 0 only while commits are failing.

    // The last chance for writes that were not saved. The members, `file` among them, are still
    // alive while this body runs.
    ~PreferenceState() { Commit(); }

    void MarkChanged(std::string_view key) {
        changed.emplace(key);
        unsaved = true;
    }

    void Commit() {
        commitDue = false;
        try {
            if (file && !changed.empty()) file->Commit(values, changed);
            // Cleared only after the file has taken the keys. If `Commit` throws, they stay and
            // join the next attempt.
            changed.clear();
            retryIn = 0;
        } catch (const std::exception& error) {
            // Logs just the first of several failures in a row. `EndFrame` retries while the
            // counter stands at 1, not 0, so a repeated failure stays quiet.
            if (retryIn == 0)
                Log::Error(fmt::format("[Preferences] Progress could not be saved and will be tried again: {}", error.what()));
            retryIn = RetryFrames;
            return;
        }
        onCommitted();
    }
};

PreferenceState& State() { return AppOwned<PreferenceState>(); }

template <typename T>
constexpr const char* KindName() {
    if constexpr (std::is_same_v<T, int>) return "a whole number";
    if constexpr (std::is_same_v<T, float>) return "a number";
    return "text";
}

// Gives null both for a missing key and for another type, with no conversion: an `int` 1 read
// through `GetFloat` yields the default. The pointer leads into the map and holds until that key
// is overwritten or erased.
template <typename T>
const T* Find(std::string_view key) {
    PreferenceState& state = State();
    const auto found = state.values.find(key);
    if (found == state.values.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    // A damaged or hand-edited save; said once, as the reader falls back on its default.
    if (!value && state.mistyped.emplace(key).second) {
        const char* held = std::visit([](const auto& stored) { return KindName<std::decay_t<decltype(stored)>>(); }, found->second);
        Log::Warning(
            fmt::format("[Preferences] '{}' holds {} where {} is expected, so it reads as the default.", key, held, KindName<T>()));
    }
    return value;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& folder) {
    // Comes first so that the old store is committed and its folder lock released. Opening the
    // same folder again would otherwise collide with the game's own lock.
    Close();
    auto file = std::make_unique<PreferenceFile>(folder);
    // If loading throws, `State().file` is still empty, and the store goes on in memory alone.
    State().values = file->Load();
    State().file = std::move(file);
}

void Preferences::Close() {
    PreferenceState& state = State();
    // Must come before the clearing below, which drops the values and the list of changed keys.
    state.Commit();
    state.file.reset();
    state.values.clear();
    state.changed.clear();
    state.mistyped.clear();
    state.unsaved = false;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) { return State().values.contains(key); }
const PreferenceMap& Preferences::All() { return State().values; }
bool Preferences::HasUnsavedWrites() { return State().unsaved; }
Event<>& Preferences::OnCommitted() { return State().onCommitted; }

void Preferences::Set(std::string_view key, PreferenceValue value) {
    PreferenceState& state = State();
    const auto found = state.values.find(key);
    // Writing an equal value marks nothing, so it causes no commit. The type counts too: an `int`
    // 1 replaced by a `float` 1 is a change.
    if (found != state.values.end() && found->second == value) return;
    state.values.insert_or_assign(std::string(key), std::move(value));
    state.MarkChanged(key);
}

void Preferences::DeleteKey(std::string_view key) {
    PreferenceState& state = State();
    const auto found = state.values.find(key);
    if (found == state.values.end()) return;
    // Marked before the erase, because `key` may be a view of the very string that the map is
    // about to destroy.
    state.MarkChanged(key);
    state.values.erase(found);
}

void Preferences::DeleteAll() {
    PreferenceState& state = State();
    // Each key is marked so that the next commit deletes its row. Clearing the map alone would
    // leave the rows on disk.
    for (const auto& [key, value] : state.values) state.MarkChanged(key);
    state.values.clear();
}

void Preferences::Save() {
    PreferenceState& state = State();
    // Cleared even when the commit waits for `EndFrame`, as it tells whether a save was asked for,
    // not whether it is done.
    state.unsaved = false;
    state.commitDue = true;
    if (!state.inFrame) state.Commit();
}

void Preferences::BeginFrame() { State().inFrame = true; }

void Preferences::EndFrame() {
    PreferenceState& state = State();
    state.inFrame = false;
    // After a failure the counter starts at 60, 59 frames bring it down to 1, and the 60th tries
    // again. A `Save` in the meantime commits without waiting for that.
    if (state.commitDue || state.retryIn == 1) {
        state.Commit();
    } else if (state.retryIn > 1) {
        --state.retryIn;
    }
}

}  // namespace Kestrane
