#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/core/Event.h"

namespace Kestrane {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The persistent key-value store. Until `Open` is called it lives in memory alone, which is what most tests want.
///
/// Progress is never torn: the saves of one frame reach the disk as one transaction before that frame is shown, so a kill cannot
/// leave a price paid and the goods missing. Writes that nobody saved join the next commit, at the latest on pause or quit. A commit
/// that fails is logged, leaves the file as it was, and is tried again.
class Preferences {
public:
    /// Loads the store kept in `folder`. An unreadable one is set aside under another name, and the store starts empty.
    /// Throws when another running game has the folder open.
    static void Open(const std::filesystem::path& folder);
    /// Commits, lets go of the folder and leaves an empty store in memory. The end of the application does the same.
    static void Close();

    /// A key that is missing, or that holds another type, reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static const PreferenceMap& All();

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    static void Set(std::string_view key, PreferenceValue value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Makes every write so far durable: at the end of the frame, or at once outside one.
    static void Save();
    /// Whether there are writes that no `Save` has asked for yet.
    static bool HasUnsavedWrites();

    /// The frame loop's brackets; `EndFrame` commits what was saved between them.
    static void BeginFrame();
    static void EndFrame();

    /// Raised after each commit that succeeds (in memory too, where a commit writes nothing): what was written before it is now as
    /// durable as the store, for whatever keeps a file of its own in step with it.
    static Event<>& OnCommitted();
};

}  // namespace Kestrane
