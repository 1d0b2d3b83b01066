#pragma once

#include "Engine/core/Event.h"
#include "Scripts/foundation/sdk/IPublisherSdk.h"

namespace Kestrane {

/// The SDK's analytics and remote values. Game events go through `QVKAnalyticsHelper`, which adds the shared parameters.
class QVKAnalytics {
public:
    static constexpr int64_t AnalyticsTarget = 2;

    /// Raised once after set-up, with the remote configuration as JSON text.
    static Event<const std::string&>& OnRemoteConfigReadyEvent();
    /// Every event that is handed to the SDK, for tools and tests.
    static Event<const AnalyticsEvent&>& OnEventLogged();

    static std::string GetStringValue(std::string_view key);
    /// Makes `GetStringValue` answer this until the game ends, whatever the SDK fetched.
    static void OverrideStringValue(std::string key, std::string value);

    static void SetCustomSegmentNameUserProperty(std::string_view value);

    static void LogEvent(std::string_view eventName, EventParams eventParams = {}, bool timed = false, bool qvkInternal = false) {
        LogEvent(AnalyticsTarget, eventName, std::move(eventParams), timed, qvkInternal);
    }
    static void LogEvent(int64_t targets, std::string_view eventName, EventParams eventParams, bool timed, bool qvkInternal);
};

/// The SDK's progression events. A mission is an arena, and a mini level one battle in it.
class QVKGameProgression {
public:
    static constexpr std::string_view MiniLevelStartedEvent = "miniLevelStarted";
    static constexpr std::string_view MiniLevelCompletedEvent = "miniLevelCompleted";
    static constexpr std::string_view MiniLevelFailedEvent = "miniLevelFailed";
    static constexpr std::string_view MissionStartedEvent = "missionStarted";
    static constexpr std::string_view MissionCompletedEvent = "missionCompleted";

    /// The parameters are kept, and sent again with the mini level's end.
    static void MiniLevelStarted(int id, EventParams params);
    static void MiniLevelCompleted();
    static void MiniLevelFailed();

    struct FirebaseEvents {
        static void MissionStarted(int missionID, EventParams params);
        static void MissionComplete(EventParams params);
    };
};

}  // namespace Kestrane
