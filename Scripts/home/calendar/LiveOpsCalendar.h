#pragma once

#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/home/calendar/CalendarEvent.h"

namespace Kestrane {

/// A downloaded calendar, in which the list or any event may be null.
using CalendarPayload = std::optional<std::vector<std::optional<CalendarEvent>>>;

/// The shipped windows. A download replaces them whole, and only when all of its events are sound.
class LiveOpsCalendarConfig : public RemoteJsonEntry<CalendarPayload> {
public:
    const std::vector<CalendarEvent>& Events() const { return _events; }

    bool Validate(const CalendarPayload& payload, std::vector<std::string>& problems) override;
    void ApplyPayload(const CalendarPayload& payload) override;

private:
    void DescribeValues(Fields& fields) override { fields("events", _events); }

    std::vector<CalendarEvent> _events;
};

/// Says when a live event runs. The title "Name 1.4" is the event "Name" for the versions 1.4 and 1.4.x alone.
class LiveOpsCalendar : public Tracked {
public:
    LiveOpsCalendar(LiveOpsCalendarConfig& config, std::string_view appVersion);

    /// Replaces every event, until the next accepted download.
    void SetEvents(const std::vector<CalendarEvent>& events);

    // Both are null when there is no such window. The answer is valid until the events are replaced.
    const CalendarEvent* TryGetCurrent(std::string_view eventName, DateTime now) const;
    const CalendarEvent* TryGetNext(std::string_view eventName, DateTime now) const;  ///< The first to start after `now`.

private:
    void ReadConfig() { SetEvents(_config.Events()); }
    bool IsEventNamed(std::string_view title, std::string_view eventName) const;

    const LiveOpsCalendarConfig& _config;
    std::vector<std::string> _versionParts;
    OrderedMap<std::string, std::vector<CalendarEvent>> _events;  ///< By trimmed title, each list by start.
};

}  // namespace Kestrane
