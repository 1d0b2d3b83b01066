/*
 * Turns the texts of one event window into UTC times and checks them. The zone's offset is parsed
 * first, then the local time, and the offset is subtracted from it. Validate stores both times
 * only when the whole event is sound; without it, Start and End parse on first use through Read
 * and keep the result.
 */
#include "Scripts/home/calendar/CalendarEvent.h"

#include <stdexcept>

#include "Engine/core/Format.h"

namespace Kestrane {

void CalendarEvent::Describe(Fields& fields) {
    fields("EventTitle", EventTitle)("EventStart", EventStart)("EventEnd", EventEnd);
    fields("EventTypeName", EventTypeName)("EventTimezone", EventTimezone);
}

bool CalendarEvent::Validate(std::string& error) const {
    const auto start = TryParseTime(EventStart), end = TryParseTime(EventEnd);
    error.clear();
    if (!TryParseOffset()) {
        error = Format("unknown timezone '{0}'", EventTimezone);
    } else if (!start) {
        error = Format("can't read the start '{0}'", EventStart);
    } else if (!end) {
        error = Format("can't read the end '{0}'", EventEnd);
    } else if (*end <= *start) {
        error = "event ends before it starts";
    } else {
        _start = start;
        _end = end;
    }
    return error.empty();
}

DateTime CalendarEvent::Read(const std::string& text, std::optional<DateTime>& cache) const {
    // A time once read is kept, so a text changed later has no effect until Validate succeeds
    // again.
    if (!cache) cache = TryParseTime(text);
    if (!cache) throw std::invalid_argument(Format("Can't read the time '{0}'", text));
    return *cache;
}

std::optional<TimeSpan> CalendarEvent::TryParseOffset() const {
    if (EventTimezone.empty() || EqualsIgnoreCase(EventTimezone, "UTC")) return TimeSpan::Zero();
    const char sign = EventTimezone.front();
    // A fixed date goes in front so that the date parser can read the clock: "+02:00" becomes
    // "2000-01-01 02:00", whose time of day is two hours.
    const auto clock = DateTime::ParseExact("2000-01-01 " + EventTimezone.substr(1), "yyyy-MM-dd HH:mm");
    if (!clock || (sign != '+' && sign != '-')) return std::nullopt;
    return sign == '-' ? -clock->TimeOfDay() : clock->TimeOfDay();
}

std::optional<DateTime> CalendarEvent::TryParseTime(std::string_view text) const {
    const auto offset = TryParseOffset();
    if (!offset) return std::nullopt;
    for (std::string_view format : TimeFormats) {
        // At "+02:00" a local 12:00 gives 10:00 UTC, and at "-05:00" it gives 17:00.
        if (const auto local = DateTime::ParseExact(text, format)) return *local - *offset;
    }
    return std::nullopt;
}

}  // namespace Kestrane
