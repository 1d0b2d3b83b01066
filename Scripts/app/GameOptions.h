#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/core/DateTime.h"
#include "Engine/platform/Preferences.h"
#include "Engine/platform/Window.h"
#include "Scripts/foundation/sdk/local/PlaceholderAd.h"
#include "Scripts/foundation/settings/BuildSettings.h"

namespace Kestrane {

/// Everything that can differ between two launches. The defaults are a first launch on no display, offline, that keeps nothing.
struct GameOptions {
    std::filesystem::path dataFolder;          ///< Saves, the avatar and the log. Empty for a temporary one.
    std::filesystem::path remoteConfigFolder;  ///< <feature>/<file> below it are served as that feature's downloaded files.
    WindowOptions window{.offscreen = true};
    BuildSettings build = BuildSettings::Offline();
    std::string language = "en-US";  ///< The device's, which sets how numbers are written (`Device::Language`).
    AdPlayback ads = AdPlayback::ByPlayer;
    std::string firstScene = "Splash";

    std::optional<uint64_t> seed;
    std::optional<DateTime> now;  ///< Starts the wall clock here, in UTC; it then runs with the frames.
    PreferenceMap stored;         ///< Written to the store before anything reads it.
};

}  // namespace Kestrane
