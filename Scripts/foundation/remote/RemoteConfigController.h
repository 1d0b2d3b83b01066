#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/foundation/remote/RemoteEntry.h"

namespace Kestrane {

struct RemoteConfigSettings : DataAsset {
    std::vector<Asset<RemoteEntry>> remoteEntries;  ///< Every entry that can be overridden.
    bool isEnabled = true;
    bool IsLogEnabled = true;  ///< Logs missing features and each CSV value.

    void Describe(Fields& fields) override { fields("remoteEntries", remoteEntries)("isEnabled", isEnabled)("IsLogEnabled", IsLogEnabled); }
};

/// Brings downloaded files to the entries that name them, when the SDK says that they have arrived. Whatever is wrong with a
/// feature, a file or an entry is logged and skipped.
class RemoteConfigController : public Component {
public:
    /// Creates the controller as an object that outlives the scenes. Runs once, at start-up.
    static void Initialize();

    /// Raised after every pass, even one that applied nothing, and after a developer override: the moment to re-read tuning.
    static Event<>& OnRemoteConfigApplied();
    static void NotifyApplied() { OnRemoteConfigApplied()(); }

    static std::vector<Asset<RemoteEntry>> Entries();
    static bool IsLogEnabled();

    void Describe(Fields& fields) override { fields("config", config); }
    int ExecutionOrder() const override { return -200; }

private:
    void OnCreate() override;
    void OverrideWithRemoteFiles();

    Asset<RemoteConfigSettings> config;
};

}  // namespace Kestrane
