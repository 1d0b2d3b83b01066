/*
 * Plays the part of a publisher's SDK with local means. Setup counts the session and starts a
 * routine that, a frame later, lists the configuration folder into _remoteValues and hands the
 * result over as JSON; until then GetStringValue finds nothing. Logged events go first to the
 * player's history and then to the journal, while user properties go to the journal alone. Ads and
 * dialogs are opened from templates and report back through their OnClosed events.
 */
#include "Scripts/foundation/sdk/local/LocalPublisherSdk.h"

#include "Engine/platform/Files.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Template.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"
#include "Scripts/foundation/sdk/local/SdkDialog.h"

namespace Kestrane {
namespace fs = std::filesystem;
namespace {

constexpr const char* FilesPrefix = "fileConfig_";

/// What a folder holds of one type, by name; nothing for a folder that cannot be read.
std::vector<fs::path> Entries(const fs::path& folder, fs::file_type type) {
    std::vector<fs::path> paths;
    std::error_code error, ignored;
    // An error ends the loop and keeps what was found up to then. The sort below is needed because
    // a directory is iterated in no specified order.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->status(ignored).type() == type) paths.push_back(entry->path());
    }
    std::ranges::sort(paths);
    return paths;
}

/// Tuning entries ask for a file by its name, and the offer engine by its name with the prefix, so it is listed under both.
Json ListFiles(const fs::path& feature) {
    Json files = Json::Object{};
    for (const fs::path& file : Entries(feature, fs::file_type::regular)) {
        const std::string name = file.filename().string();
        files.Set(name, file.string());
        if (!name.starts_with(FilesPrefix)) files.Set(FilesPrefix + name, file.string());
    }
    return files;
}

template <class View>
View& Open(std::string_view path) {
    return Prefab<View>::Load(path).Instantiate(&Scenes::Persistent());
}

}  // namespace

LocalPublisherSdk::LocalPublisherSdk(fs::path remoteConfigFolder, AdPlayback ads)
    : _remoteConfigFolder(std::move(remoteConfigFolder)), _ads(ads), _journal(Files::DataFolder() / JournalName, JournalRecord) {}

void LocalPublisherSdk::Setup(std::function<void(const std::string&)> onRemoteConfigReady) {
    // Counted before the fetch starts, so whoever reacts to the configuration already sees this
    // session's number.
    _playerInfo.RecordSessionStart();
    StartRoutine(this, Fetch(std::move(onRemoteConfigReady)));
}

Routine LocalPublisherSdk::Fetch(std::function<void(const std::string&)> onReady) {
    co_await NextFrame{};
    for (const fs::path& feature : Entries(_remoteConfigFolder, fs::file_type::directory)) {
        // A folder "shop" that holds "a.json" becomes "fileConfig_shop", an object with the keys
        // "a.json" and "fileConfig_a.json", both giving the path of that file.
        _remoteValues.Set(FilesPrefix + feature.filename().string(), ListFiles(feature));
    }
    onReady(_remoteValues.Dump());
}

std::string LocalPublisherSdk::GetStringValue(std::string_view key) const {
    const Json* value = _remoteValues.Find(key);
    return value ? value->Dump() : "";
}

void LocalPublisherSdk::LogEvent(const AnalyticsEvent& event) {
    _playerInfo.RecordEvent(event);
    _journal.Append(Json::Object{{"time", WallClock::UnixSeconds()}, {"name", event.name}, {"params", event.ParametersAsJson()}});
}

void LocalPublisherSdk::SetUserProperty(std::string_view name, std::string_view value) {
    _journal.Append(Json::Object{{"time", WallClock::UnixSeconds()}, {"property", name}, {"value", value}});
}

bool LocalPublisherSdk::ShowAd(AdKind kind, std::string_view, std::function<void(bool)> onClosed) {
    // One ad at a time. When this returns false no ad opens and onClosed is not called.
    if (!IsAdReady(kind) || _isAdShowing) return false;
    PlaceholderAd& ad = Open<PlaceholderAd>(kind == AdKind::Rewarded ? "Templates/Sdk/RewardedAd" : "Templates/Sdk/InterstitialAd");
    _isAdShowing = true;
    ad.OnClosed.Subscribe(this, [this, kind, onClosed](bool watched) {
        // Cleared, and the video counted, before the caller hears of it: onClosed may then show
        // another ad, and a total read there includes this video.
        _isAdShowing = false;
        if (watched && kind == AdKind::Rewarded) _playerInfo.RecordVideoWatched();
        onClosed(watched);
    });
    ad.Play(_ads);
    return true;
}

void LocalPublisherSdk::ShowPrivacySettings(std::function<void()> onClosed) {
    Open<SdkDialog>("Templates/Sdk/PrivacyDialog").OnClosed.Subscribe(this, std::move(onClosed));
}

void LocalPublisherSdk::ShowInAppReview() {
    // The answer, "dismissed" or a number of stars such as "5", goes out as an analytics event.
    Open<SdkDialog>("Templates/Sdk/RateUsDialog").OnClosed.Subscribe(this, [](const std::string& response) {
        QVKAnalytics::LogEvent("rateUsPopup", {{"response", response}}, false, true);
    });
}

}  // namespace Kestrane
