#pragma once

#include "Engine/core/DateTime.h"
#include "Engine/core/Fields.h"

namespace Kestrane {

/// One window of a live event. Its times are written in its own zone, and read as UTC.
class CalendarEvent {
public:
    static constexpr std::array<std::string_view, 2> TimeFormats{"yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss"};

    std::string EventTitle;
    std::string EventStart, EventEnd;   ///< In one of `TimeFormats`. The end is exclusive.
    std::string EventTypeName;          ///< For whoever edits the calendar; the game ignores it.
    std::string EventTimezone = "UTC";  ///< "UTC", empty, or an offset such as "+02:00".

    CalendarEvent() = default;
    CalendarEvent(std::string title, DateTime start, DateTime end) : EventTitle(std::move(title)), _start(start), _end(end) {}

    void Describe(Fields& fields);

    // These throw when a time cannot be read, which `Validate` rules out.
    DateTime Start() const { return Read(EventStart, _start); }
    DateTime End() const { return Read(EventEnd, _end); }
    bool Contains(DateTime time) const { return Start() <= time && time < End(); }

    bool Validate(std::string& error) const;

private:
    DateTime Read(const std::string& text, std::optional<DateTime>& cache) const;
    std::optional<TimeSpan> TryParseOffset() const;
    std::optional<DateTime> TryParseTime(std::string_view text) const;

    mutable std::optional<DateTime> _start, _end;
};

}  // namespace Kestrane
