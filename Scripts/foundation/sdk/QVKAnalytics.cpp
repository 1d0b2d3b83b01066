/*
 * Passes analytics events and remote value lookups to the installed SDK, logging them on the way.
 * Progression events gain an online flag and go through LogEvent, which hands them to the SDK and
 * then to the OnEventLogged listeners. The events, the overridden values and the last mini level's
 * parameters are shared through one AnalyticsBridge. MiniLevelStarted has to come before the
 * completed or failed call if these are to carry parameters.
 */
#include "Scripts/foundation/sdk/QVKAnalytics.h"

#include "Engine/core/AppOwned.h"
#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Device.h"
#include "Scripts/foundation/sdk/QVKCore.h"

namespace Kestrane {
namespace {

struct AnalyticsBridge {
    Event<const std::string&> onRemoteConfigReady;
    Event<const AnalyticsEvent&> onEventLogged;
    OrderedMap<std::string, std::string> overriddenValues;
    std::optional<EventParams> miniLevelParams;
};

AnalyticsBridge& State() { return AppOwned<AnalyticsBridge>(); }

void ReportProgression(std::string_view eventName, EventParams params) {
    // Read at each report, so the start and the end of one mini level can carry different values.
    params["online"] = Device::IsOnline();
    QVKAnalytics::LogEvent(eventName, std::move(params));
}

void ReportMiniLevel(std::string_view eventName) {
    // Until a mini level has started there is nothing to repeat, and the event goes out without
    // parameters, the online flag included.
    if (!State().miniLevelParams) return QVKAnalytics::LogEvent(eventName);
    // Sends a copy; the stored set stays until the next start replaces it.
    ReportProgression(eventName, *State().miniLevelParams);
}

}  // namespace

Event<const std::string&>& QVKAnalytics::OnRemoteConfigReadyEvent() { return State().onRemoteConfigReady; }
Event<const AnalyticsEvent&>& QVKAnalytics::OnEventLogged() { return State().onEventLogged; }

std::string QVKAnalytics::GetStringValue(std::string_view key) {
    Log::Info(Format("QVKAnalytics::GetStringValue:key={0}", key));
    // Overrides are looked up before the SDK, so they also work when none is installed.
    if (const std::string* value = State().overriddenValues.Find(key)) return *value;
    return QVKCore::Sdk() ? QVKCore::Sdk()->GetStringValue(key) : "";
}

void QVKAnalytics::OverrideStringValue(std::string key, std::string value) { State().overriddenValues[key] = std::move(value); }

void QVKAnalytics::SetCustomSegmentNameUserProperty(std::string_view value) {
    if (IPublisherSdk* sdk = QVKCore::Sdk()) sdk->SetUserProperty("custom_segment_name", value);
}

void QVKAnalytics::LogEvent(int64_t targets, std::string_view eventName, EventParams eventParams, bool timed, bool qvkInternal) {
    const AnalyticsEvent event{std::string(eventName), std::move(eventParams), targets, timed, qvkInternal};
    Log::Info(Format("QVKAnalytics::LogEvent:eventName={0} {1}", eventName, event.ParametersAsJson().Dump()));
    if (eventName == "ad_impression") {
        return Log::Warning(
            "QVKAnalytics::LogEvent: eventName is ad_impression. This is a reserved event name and should not be used. It will not be "
            "sent.");
    }
    // Without an SDK the listeners are not told either, since they hear of events that were handed
    // over.
    if (!QVKCore::Sdk()) return;
    QVKCore::Sdk()->LogEvent(event);
    OnEventLogged()(event);
}

void QVKGameProgression::MiniLevelStarted(int id, EventParams params) {
    params["miniMissionID"] = id;
    // Stored before the report, which reads the parameters back from the shared state.
    State().miniLevelParams = std::move(params);
    ReportMiniLevel(MiniLevelStartedEvent);
}

void QVKGameProgression::MiniLevelCompleted() { ReportMiniLevel(MiniLevelCompletedEvent); }
void QVKGameProgression::MiniLevelFailed() { ReportMiniLevel(MiniLevelFailedEvent); }

void QVKGameProgression::FirebaseEvents::MissionStarted(int missionID, EventParams params) {
    params["missionID"] = missionID;
    ReportProgression(MissionStartedEvent, std::move(params));
}

void QVKGameProgression::FirebaseEvents::MissionComplete(EventParams params) {
    ReportProgression(MissionCompletedEvent, std::move(params));
}

}  // namespace Kestrane
