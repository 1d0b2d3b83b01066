#pragma once

#include <filesystem>

#include "Scripts/foundation/sdk/local/EventJournal.h"
#include "Scripts/foundation/sdk/local/LocalPlayerInfo.h"
#include "Scripts/foundation/sdk/local/PlaceholderAd.h"

namespace Kestrane {

/// A publisher's SDK that never leaves the device: configuration comes from a folder, events go to a file in the save folder, and ads
/// and dialogs are screens of our own.
class LocalPublisherSdk final : public Tracked, public IPublisherSdk {
public:
    static constexpr const char* JournalName = "analytics.jsonl";
    /// The store's record of the events that its latest commit took, until the journal has them.
    static constexpr const char* JournalRecord = "analytics_journal_tail";

    /// <feature>/<file> below `remoteConfigFolder` are served as that feature's downloaded files; it may be empty.
    LocalPublisherSdk(std::filesystem::path remoteConfigFolder, AdPlayback ads);

    void Setup(std::function<void(const std::string& json)> onRemoteConfigReady) override;
    std::string GetStringValue(std::string_view key) const override;

    void LogEvent(const AnalyticsEvent& event) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    bool IsAdReady(AdKind) const override { return _ads != AdPlayback::None; }
    bool ShowAd(AdKind kind, std::string_view location, std::function<void(bool watched)> onClosed) override;

    bool ShouldShowPrivacySettings() const override { return true; }
    void ShowPrivacySettings(std::function<void()> onClosed) override;
    void ShowInAppReview() override;

    void RecordPurchase(std::string_view productId, float priceUsd) override { _playerInfo.RecordPurchase(productId, priceUsd); }
    const IPlayerInfo& PlayerInfo() const override { return _playerInfo; }

private:
    Routine Fetch(std::function<void(const std::string&)> onReady);

    std::filesystem::path _remoteConfigFolder;
    AdPlayback _ads;
    Json _remoteValues = Json::Object{};
    EventJournal _journal;
    LocalPlayerInfo _playerInfo;
    bool _isAdShowing = false;
};

}  // namespace Kestrane
