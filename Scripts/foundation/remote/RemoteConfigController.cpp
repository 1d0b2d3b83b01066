/*
 * Carries downloaded tuning files into the game's remote entries. Initialize creates a controller;
 * when the SDK's ready event fires, it reads the files of the features that the entries name,
 * applies them, lets developer overrides write over the result and then raises the applied event.
 * The live controller and that event sit in the shared LiveRemoteConfig, through which the static
 * methods reach the settings. With isEnabled off, reading and overriding are skipped but the event
 * is still raised.
 */
#include "Scripts/foundation/remote/RemoteConfigController.h"

#include <map>
#include <set>

#include "Engine/core/Format.h"
#include "Engine/platform/Files.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/remote/RemoteConfigOverrides.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"

namespace Kestrane {
namespace {

struct LiveRemoteConfig {
    Ref<RemoteConfigController> controller;
    Event<> onApplied;
};

using FilesByName = std::map<std::string, RemoteFile>;

void ReadFile(const std::string& name, const std::string& path, FilesByName& files) {
    // A path with no file is passed over before the duplicate check, so it does not claim the name
    // and a later feature can still supply it.
    if (!Files::Exists(path)) return;
    if (files.contains(name)) return Log::Warning(Format("[RCC] {0} is listed more than once; keeping the first.", name));
    std::optional<std::string> text = Files::Read(path);
    if (!text) return Log::Error(Format("[RCC] Failed to read {0} from {1}", name, path));
    files.emplace(name, std::move(*text));
}

/// A feature's value maps the names of its files to where they were downloaded.
void ReadFeature(const std::string& feature, FilesByName& files) {
    const std::string value = QVKAnalytics::GetStringValue("fileConfig_" + feature);
    if (value.empty()) {
        if (RemoteConfigController::IsLogEnabled()) Log::Info("[RCC] No remote files definition found for feature: " + feature);
        return;
    }
    try {
        // The whole map is parsed before the first file is read, so a definition that cannot be
        // parsed adds no files.
        const auto paths = FromJson<OrderedMap<std::string, std::string>>(Json::Parse(value));
        for (const auto& [name, path] : paths) ReadFile(name, path, files);
    } catch (const std::exception& error) {
        Log::Error(Format("[RCC] Unusable remote files definition for feature {0}: {1}", feature, error.what()));
    }
}

void ApplyFile(RemoteEntry& entry, const FilesByName& files) {
    // The name must match the listed one exactly, case included. An entry without a match keeps
    // its present values.
    const auto file = files.find(entry.remoteFileName);
    if (entry.remoteFileName.empty() || file == files.end()) return;
    try {
        entry.Apply(file->second);
    } catch (const std::exception& error) {
        Log::Error(Format("[RCC] {0} failed to apply to {1}: {2}", entry.remoteFileName, entry.Name(), error.what()));
    }
}

}  // namespace

void RemoteConfigController::Initialize() {
    SceneObject::Create("RemoteConfigControllerInitializer", &Scenes::Persistent()).AddComponent<RemoteConfigController>();
}

Event<>& RemoteConfigController::OnRemoteConfigApplied() { return AppOwned<LiveRemoteConfig>().onApplied; }

std::vector<Asset<RemoteEntry>> RemoteConfigController::Entries() {
    const auto& controller = AppOwned<LiveRemoteConfig>().controller;
    if (!controller || !controller->config) return {};
    // This is a copy, so dropping the null assets leaves the settings' own list alone.
    std::vector<Asset<RemoteEntry>> entries = controller->config->remoteEntries;
    std::erase(entries, nullptr);
    return entries;
}

bool RemoteConfigController::IsLogEnabled() {
    const auto& controller = AppOwned<LiveRemoteConfig>().controller;
    return controller && controller->config && controller->config->IsLogEnabled;
}

void RemoteConfigController::OnCreate() {
    Ref<RemoteConfigController>& live = AppOwned<LiveRemoteConfig>().controller;
    // A second controller removes itself before it subscribes; otherwise one ready event would run
    // two passes.
    if (live) return Object().Destroy();
    live = this;
    // Before anything that can fail: the splash waits for the event, settings or no settings.
    QVKAnalytics::OnRemoteConfigReadyEvent().Subscribe(this, [this] {
        if (config && config->isEnabled) OverrideWithRemoteFiles();
        NotifyApplied();
    });
    if (!config) config = Asset<RemoteConfigSettings>::TryLoad("RemoteConfigSettings");
    if (!config) Log::Error("[RCC] RemoteConfigSettings asset not found!");
}

void RemoteConfigController::OverrideWithRemoteFiles() {
    std::vector<Asset<RemoteEntry>> entries = Entries();
    // These entries take no download, but ApplyToEntries fetches the list afresh and can still
    // override them.
    std::erase_if(entries, [](const auto& entry) { return entry->remoteFeatureName.empty(); });
    FilesByName files;
    std::set<std::string> features;
    for (const auto& entry : entries) {
        // The insertion succeeds once per feature: for entries with features A, B, A, the files of
        // A are read once. A second read would warn about them as duplicates.
        if (features.insert(entry->remoteFeatureName).second) ReadFeature(entry->remoteFeatureName, files);
    }
    for (const auto& entry : entries) ApplyFile(*entry, files);
    // Must follow the downloads, or they would overwrite the chosen variants.
    RemoteConfigOverrides::ApplyToEntries();
}

}  // namespace Kestrane
