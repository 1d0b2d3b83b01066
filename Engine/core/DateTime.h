#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/core/Enum.h"

namespace Kestrane {

/// A length of time, in ticks of 100 ns. Factories saturate, so a wild number from a tuning file cannot overflow a date.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan Zero() { return {}; }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return _ticks; }

    // The parts as a clock shows them: 26 hours are 1 day and 2 hours. All are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// Patterns: d, h, m, s (doubled: two digits), f...; a backslash or single quotes protect a letter. They show no sign.
    /// Without a pattern: [-][d.]hh:mm:ss[.fffffff].
    std::string ToString(std::string_view pattern = {}) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    int64_t _ticks = 0;
};

KESTRANE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A date and time of day, in ticks since 0001-01-01, held to the years 1 to 9999. It carries no zone: a value is UTC unless
/// its name says local.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : _ticks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }
    static DateTime FromUnixSeconds(int64_t seconds);

    /// Reads text that follows a pattern of ToString exactly (numeric fields only).
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    /// Reads yyyy-MM-dd[(T| )HH:mm[:ss[.fraction]]][Z|+hh:mm|-hh:mm] and gives UTC, which text without a zone is taken to be.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr int64_t ToUnixSeconds() const { return _ticks / TimeSpan::TicksPerSecond - UnixEpoch()._ticks / TimeSpan::TicksPerSecond; }
    constexpr int64_t ToUnixMilliseconds() const { return (_ticks - UnixEpoch()._ticks) / TimeSpan::TicksPerMillisecond; }

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr DayOfWeek Weekday() const { return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// This UTC time as the device's zone shows it.
    DateTime ToLocal() const;
    /// This local time in UTC. One that the clocks skipped gives a moment just after the gap.
    DateTime ToUtc() const;

    /// Patterns: yyyy, yy, MMM, MM, dd, ddd, HH, hh, mm, ss, f... (single letters drop the padding); a backslash or single
    /// quotes protect a letter. "o" is ToIso8601. Without a pattern: yyyy-MM-dd HH:mm:ss.
    std::string ToString(std::string_view pattern = {}) const;
    /// 2027-01-04T12:00:00.0000000Z, which reads back exactly.
    std::string ToIso8601() const;

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }

private:
    int64_t _ticks = 0;
};

/// The one source of the date and the zone. It follows the device until a test or a tool takes it over.
class WallClock {
public:
    static DateTime UtcNow();
    static int64_t UnixSeconds() { return UtcNow().ToUnixSeconds(); }
    static DateTime LocalNow() { return UtcNow().ToLocal(); }
    /// The local date.
    static DateTime Today() { return LocalNow().Date(); }
    /// When the local day ends, in UTC: the moment of daily resets.
    static DateTime NextLocalMidnight() { return Today().AddDays(1).ToUtc(); }
    /// Local time minus UTC at that moment.
    static TimeSpan UtcOffset(DateTime utc);

    /// Stops the clock at `utc`; from then on only Advance moves it.
    static void Set(DateTime utc);
    /// Moves the clock on, whether it is set or follows the device.
    static void Advance(TimeSpan span);
    /// Replaces the device's zone by a fixed offset.
    static void SetUtcOffset(TimeSpan offset);
    /// Back to the device's time and zone.
    static void Reset();
};

}  // namespace Kestrane
