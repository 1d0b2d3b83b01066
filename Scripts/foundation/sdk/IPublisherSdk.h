#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/DateTime.h"
#include "Engine/core/Json.h"
#include "Engine/core/OrderedMap.h"

namespace Kestrane {

/// An analytics event's parameters, in the order they were added: integers, floats, bools and texts.
using EventParams = OrderedMap<std::string, Json>;

struct AnalyticsEvent {
    std::string name;
    EventParams parameters;
    int64_t targets = 0;  ///< A mask of the back ends that it is for.
    bool timed = false;
    bool internal = false;

    Json ParametersAsJson() const { return Json::Object(parameters.begin(), parameters.end()); }
};

enum class AdKind { Interstitial, Rewarded };

/// What the SDK knows about the player. Offer rules read these.
class IPlayerInfo {
public:
    /// In US dollars, within the last hours or ever.
    virtual float GetTotalIAPRevenue(std::optional<int64_t> timeInHours = {}) const = 0;
    virtual OrderedMap<std::string, int> GetTotalIAPPurchaseCount(const std::vector<std::string>& productIds,
                                                                  std::optional<int64_t> timeInHours = {}) const = 0;
    virtual std::optional<DateTime> GetLastPurchaseDate(bool localDateTime) const = 0;
    virtual int GetTotalRvsWatchedCount(std::optional<int64_t> timeInHours = {}) const = 0;
    /// Whole hours; 0 in the first session.
    virtual int GetTimeSincePreviousAppStart() const = 0;
    /// Whole hours.
    virtual int GetTimeSinceFirstAppStart() const = 0;
    virtual int CountSessionStartsToday() const = 0;
    /// From 1.
    virtual int64_t GetSessionNumber() const = 0;
    /// The mission last reported as started; 0 before the first.
    virtual int GetCurrentMissionID() const = 0;
    virtual int GetMissionFailedStreak() const = 0;

protected:
    ~IPlayerInfo() = default;
};

/// Everything that the game needs from a publisher's SDK. The QVK facades forward to the one that `QVKCore::Install` was given, so
/// moving to a real SDK means implementing this and nothing else. All calls and callbacks are on the main thread.
class IPublisherSdk {
public:
    virtual ~IPublisherSdk() = default;

    /// Must call back once, later, with the remote configuration as a JSON object, even when nothing could be fetched.
    virtual void Setup(std::function<void(const std::string& json)> onRemoteConfigReady) = 0;
    /// Empty for an unknown key.
    virtual std::string GetStringValue(std::string_view key) const = 0;

    virtual void LogEvent(const AnalyticsEvent& event) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    virtual bool IsAdReady(AdKind kind) const = 0;
    /// True when the ad is showing; only then is `onClosed` called, once, with whether it was watched to the end.
    virtual bool ShowAd(AdKind kind, std::string_view location, std::function<void(bool watched)> onClosed) = 0;

    virtual bool ShouldShowPrivacySettings() const = 0;
    virtual void ShowPrivacySettings(std::function<void()> onClosed) = 0;
    virtual void ShowInAppReview() = 0;

    /// The store has taken the player's money for a product; the player information counts it, with its price in US dollars.
    virtual void RecordPurchase(std::string_view productId, float priceUsd) = 0;
    virtual const IPlayerInfo& PlayerInfo() const = 0;
};

}  // namespace Kestrane
