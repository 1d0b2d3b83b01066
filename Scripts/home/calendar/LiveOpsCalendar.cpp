/*
 * Checks a downloaded list of event windows, takes it over, and answers which window of a named
 * event is running or comes next. The config validates and stores the list, then its
 * OnValueApplied makes the calendar copy the events, group them by trimmed title and sort each
 * group by start. The lookups return pointers into those groups, so replacing the events
 * invalidates them.
 */
#include "Scripts/home/calendar/LiveOpsCalendar.h"

#include <algorithm>

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {

bool LiveOpsCalendarConfig::Validate(const CalendarPayload& payload, std::vector<std::string>& problems) {
    if (!payload) {
        problems.emplace_back("The calendar is not a list of events");
        return false;
    }
    // The caller's list may already hold problems, so only those added here count against this
    // payload.
    const size_t known = problems.size();
    for (const auto& event : *payload) {
        if (!event) {
            problems.emplace_back("an event is empty");
        } else if (std::string error; !event->Validate(error)) {
            problems.push_back(Format("'{0}': {1}", event->EventTitle, error));
        }
    }
    return problems.size() == known;
}

void LiveOpsCalendarConfig::ApplyPayload(const CalendarPayload& payload) {
    _events.clear();
    // Both value() calls throw on a missing list or event, so the payload must have passed
    // Validate.
    for (const auto& event : payload.value()) _events.push_back(event.value());
}

LiveOpsCalendar::LiveOpsCalendar(LiveOpsCalendarConfig& config, std::string_view appVersion)
    : _config(config), _versionParts(Split(appVersion, '.')) {
    // The subscription covers later downloads; the call after it loads what the config holds
    // already.
    config.OnValueApplied.Subscribe(this, &LiveOpsCalendar::ReadConfig);
    ReadConfig();
}

void LiveOpsCalendar::SetEvents(const std::vector<CalendarEvent>& events) {
    _events = {};
    for (const CalendarEvent& event : events) _events[Trim(event.EventTitle)].push_back(event);

    std::vector<std::string> summary;
    for (auto& [title, windows] : _events) {
        // TryGetNext's binary search needs this order, and it makes TryGetCurrent prefer the
        // earliest of overlapping windows in a group. Start throws if a time can't be read.
        std::ranges::stable_sort(windows, {}, &CalendarEvent::Start);
        summary.push_back(Format("'{0}' ({1}) from {2:yyyy-MM-dd} to {3:yyyy-MM-dd}", title, windows.size(), windows.front().Start(),
                                 windows.back().End()));
    }
    Log::Info("[LiveOpsCalendar] Summary:\n" + Join("\n", summary));
}

const CalendarEvent* LiveOpsCalendar::TryGetCurrent(std::string_view eventName, DateTime now) const {
    for (const auto& [title, windows] : _events) {
        if (!IsEventNamed(title, eventName)) continue;
        const auto found = std::ranges::find_if(windows, [now](const CalendarEvent& event) { return event.Contains(now); });
        if (found != windows.end()) return &*found;
    }
    return nullptr;
}

const CalendarEvent* LiveOpsCalendar::TryGetNext(std::string_view eventName, DateTime now) const {
    const CalendarEvent* next = nullptr;
    for (const auto& [title, windows] : _events) {
        if (!IsEventNamed(title, eventName)) continue;
        // Finds the first start strictly after now; a window starting at this very moment is
        // current, not next.
        const auto found = std::ranges::upper_bound(windows, now, {}, &CalendarEvent::Start);
        if (found != windows.end() && (!next || found->Start() < next->Start())) next = &*found;
    }
    return next;
}

bool LiveOpsCalendar::IsEventNamed(std::string_view title, std::string_view eventName) const {
    if (title == eventName) return true;
    // The equal case has returned already, so a title with this prefix is longer than the name and
    // the index is in range.
    if (!title.starts_with(eventName) || title[eventName.size()] != ' ') return false;
    const auto parts = Split(title.substr(eventName.size() + 1), '.');
    // Whole parts are compared: for "Name 1.4", version 1.4.2 matches, while 1.40 doesn't, and
    // neither does plain 1.
    return parts.size() <= _versionParts.size() && std::equal(parts.begin(), parts.end(), _versionParts.begin());
}

}  // namespace Kestrane
