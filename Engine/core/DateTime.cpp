/*
 * Converts between tick counts, calendar fields and text, and supplies the current time.
 * Formatting and parsing split their patterns with the same `TakeToken`; formatting turns each
 * token into text, while `DateReader` uses it to take a piece off the input. Calendar arithmetic
 * is left to `std::chrono`. `WallClock` consults one shared override first, so that the time and
 * the offset can be set by hand, and local conversion follows it.
 */
#include "Engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "Engine/core/Format.h"

namespace Kestrane {
namespace {

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

// Seven decimals of a second are exactly one tick, which lets the parser use the digits as a tick
// count.
constexpr int FractionDigits = 7;
constexpr std::string_view MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view DayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// With `start` set, time stands still except for `advanced`. Without it, `advanced` shifts the
// running system clock.
struct ClockOverride {
    std::optional<DateTime> start;
    std::optional<TimeSpan> utcOffset;
    TimeSpan advanced;
} clockOverride;

TimeSpan SpanOf(double count, int64_t ticksEach) {
    if (std::isnan(count)) return {};
    // Bounds the result to about one unit past `MaxTicks`, for infinities too, so the conversion
    // to an integer stays defined.
    const auto limit = static_cast<double>(DateTime::MaxTicks / ticksEach + 1);
    double whole = 0;
    const double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
    // Whole units are multiplied as integers and only the fraction is rounded, which keeps long
    // spans exact to the tick.
    return TimeSpan(static_cast<int64_t>(whole) * ticksEach + std::llround(fraction * static_cast<double>(ticksEach)));
}

std::chrono::year_month_day CalendarDay(DateTime time) {
    // Cutting to midnight first makes the difference a whole number of days, before 1970 as well.
    return std::chrono::sys_days(std::chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

std::chrono::year_month_day CalendarDay(int year, int month, int day) { return std::chrono::year(year) / month / day; }

/// A run of one letter in a pattern, or, with no letter, text to copy.
struct PatternToken {
    char letter = 0;
    int count = 0;
    std::string_view literal = {};
};

// Removes the first token from `pattern`, which must not be empty. Letters outside `letters` are
// plain text, so each caller decides which fields exist.
PatternToken TakeToken(std::string_view& pattern, std::string_view letters) {
    PatternToken token;
    size_t length = 1;
    if (letters.find(pattern[0]) != std::string_view::npos) {
        // "yyyy-MM" gives the letter y with count 4. The search finds nothing when the run reaches
        // the end, hence the minimum.
        length = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        token = {pattern[0], static_cast<int>(length)};
    } else if (pattern[0] == '\\') {
        length = 2;
        token.literal = pattern.substr(1, 1);
    } else if (pattern[0] == '\'') {
        // Without a closing quote, the rest of the pattern is the text.
        token.literal = pattern.substr(1, pattern.find('\'', 1) - 1);
        length = token.literal.size() + 2;
    } else {
        token.literal = pattern.substr(0, 1);
    }
    // An unclosed quote or a final backslash asks for more than is left.
    pattern.remove_prefix(std::min(length, pattern.size()));
    return token;
}

std::string Padded(int64_t value, int digits) { return ToString(value, "D" + std::to_string(digits)); }

std::string SpanField(TimeSpan span, const PatternToken& token) {
    switch (token.letter) {
        case 'd': return Padded(span.Days(), token.count);
        case 'h':
        case 'H': return Padded(span.Hours(), token.count);
        case 'm': return Padded(span.Minutes(), token.count);
        case 's': return Padded(span.Seconds(), token.count);
        // Cut, not rounded: 0.987 seconds with "ff" gives "98". The zeros in front matter, as 0.05
        // seconds must give "05".
        case 'f': return Padded(span.Ticks() % TimeSpan::TicksPerSecond, FractionDigits).substr(0, token.count);
        default: return std::string(token.literal);
    }
}

std::string DateField(DateTime time, const PatternToken& token) {
    // Three letters or more select the long form: "MMM" gives "Mar" where "MM" gives "03", and
    // "yyyy" gives 2024 where "yy" gives 24.
    const bool named = token.count > 2;
    switch (token.letter) {
        case 'y': return Padded(named ? time.Year() : time.Year() % 100, token.count);
        case 'M': return named ? std::string(MonthNames[time.Month() - 1]) : Padded(time.Month(), token.count);
        case 'd': return named ? std::string(DayNames[static_cast<int>(time.Weekday())]) : Padded(time.Day(), token.count);
        // Twelve-hour clock: 0 and 12 both give 12, and 13 gives 1.
        case 'h': return Padded((time.Hour() + 11) % 12 + 1, token.count);
        default: return SpanField(time.TimeOfDay(), token);
    }
}

/// Takes a date off the front of a text, piece by piece.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _text(text) {}

    // Takes nothing off unless the whole literal matches, so callers can use it to test for
    // optional parts.
    bool Skip(std::string_view literal) {
        if (!_text.starts_with(literal)) return false;
        _text.remove_prefix(literal.size());
        return true;
    }

    bool Read(std::string_view pattern) {
        while (!pattern.empty()) {
            // There is no twelve-hour field here: an h in the pattern has to appear in the text as
            // it is.
            const PatternToken token = TakeToken(pattern, "yMdHmsf");
            if (!(token.letter ? ReadField(token) : Skip(token.literal))) return false;
        }
        return true;
    }

    /// Digits finer than a tick are dropped.
    bool ReadFraction(size_t minDigits, size_t maxDigits) {
        std::string digits(TakeDigits(maxDigits));
        if (digits.size() < minDigits) return false;
        // Pads or cuts to whole ticks: "5" becomes "5000000", half a second.
        digits.resize(FractionDigits, '0');
        _fraction = TimeSpan(*ParseInt(digits));
        return true;
    }

    bool ReadZone() {
        if (_text.empty() || Skip("Z")) return true;
        const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
        int hours = 0, minutes = 0;
        if (sign == 0 || !ReadNumber(hours, 2)) return false;
        // Accepts "+05", "+0530" and "+05:30". After a colon the minutes are required.
        if ((Skip(":") || !_text.empty()) && !ReadNumber(minutes, 2)) return false;
        // The offset is what local time is ahead of UTC, so `Finish` subtracts it: 12:00+02:00 is
        // 10:00 UTC.
        _offset = TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
        return hours <= 14 && minutes < 60;
    }

    /// The date, when it exists and the whole text was used.
    std::optional<DateTime> Finish() const {
        // Fields are read without range checks, so they are all checked here, before a date is
        // built. 30 February fails `ok()`.
        const bool exists = _year >= 1 && CalendarDay(_year, _month, _day).ok() && _hour < 24 && _minute < 60 && _second < 60;
        if (!exists || !_text.empty()) return std::nullopt;
        return DateTime(_year, _month, _day, _hour, _minute, _second) + _fraction - _offset;
    }

private:
    std::string_view TakeDigits(size_t maxDigits) {
        const std::string_view digits = _text.substr(0, std::min(_text.find_first_not_of("0123456789"), maxDigits));
        _text.remove_prefix(digits.size());
        return digits;
    }

    bool ReadNumber(int& value, size_t minDigits) {
        // Takes up to two digits even when one is enough, so "d" reads both "7" and "12". "yyyy"
        // needs exactly four.
        const std::string_view digits = TakeDigits(std::max<size_t>(minDigits, 2));
        value = ParseInt(digits).value_or(0);
        return digits.size() >= minDigits;
    }

    bool ReadField(const PatternToken& token) {
        switch (token.letter) {
            case 'y': return ReadNumber(_year, token.count);
            case 'M': return ReadNumber(_month, token.count);
            case 'd': return ReadNumber(_day, token.count);
            case 'H': return ReadNumber(_hour, token.count);
            case 'm': return ReadNumber(_minute, token.count);
            case 's': return ReadNumber(_second, token.count);
            default: return ReadFraction(token.count, token.count);
        }
    }

    std::string_view _text;
    // Fields the pattern does not name keep these, so a time alone falls on the first day of year
    // 1.
    int _year = 1, _month = 1, _day = 1, _hour = 0, _minute = 0, _second = 0;
    TimeSpan _fraction, _offset;
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return SpanOf(milliseconds, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanOf(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanOf(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanOf(hours, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return SpanOf(days, TicksPerDay); }

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty()) {
        // The sign belongs to this default form: -1.5 seconds gives "-00:00:01.5000000". A given
        // pattern shows the size of the span without it.
        return (_ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss") +
               (_ticks % TicksPerSecond != 0 ? ToString(".fffffff") : "");
    }
    std::string text;
    while (!pattern.empty()) text += SpanField(TimeSpan(std::abs(_ticks)), TakeToken(pattern, "dhmsf"));
    return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Parts that are too large run on instead of failing: 30 February 2023 becomes 2 March, and
    // hour 24 is the next midnight.
    const auto sinceEpoch = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch() + std::chrono::hours(hour) +
                            std::chrono::minutes(minute) + std::chrono::seconds(second);
    *this = FromUnixSeconds(sinceEpoch.count());
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) { return UnixEpoch().AddSeconds(static_cast<double>(seconds)); }

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    DateReader reader(text);
    return reader.Read(pattern) ? reader.Finish() : std::nullopt;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    // The reader keeps a view of the text, so the trimmed copy needs a name that outlives it.
    const std::string trimmed = Trim(text);
    DateReader reader(trimmed);
    if (!reader.Read("yyyy-MM-dd")) return std::nullopt;
    if (reader.Skip("T") || reader.Skip(" ")) {
        if (!reader.Read("HH:mm")) return std::nullopt;
        if (reader.Skip(":") && !reader.Read("ss")) return std::nullopt;
        // Any number of decimals is accepted; those past the seventh are dropped.
        if (reader.Skip(".") && !reader.ReadFraction(1, trimmed.size())) return std::nullopt;
    }
    // Text without a zone is taken as UTC.
    return reader.ReadZone() ? reader.Finish() : std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day())); }

DateTime DateTime::ToLocal() const { return *this + WallClock::UtcOffset(*this); }

DateTime DateTime::ToUtc() const {
    // The offset depends on the answer, so try the ones in force a day before and a day after.
    const DateTime byEarlierOffset = *this - WallClock::UtcOffset(AddDays(-1));
    const DateTime byLaterOffset = *this - WallClock::UtcOffset(AddDays(1));
    // The later offset wins only when it alone leads back to this local time. When clocks go back
    // and a time occurs twice, both fit and the first occurrence is returned. When they go forward
    // from +1 to +2 hours, the skipped 02:30 fits neither and becomes 01:30 UTC, shown as 03:30.
    return byEarlierOffset.ToLocal() != *this && byLaterOffset.ToLocal() == *this ? byLaterOffset : byEarlierOffset;
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = "yyyy-MM-dd HH:mm:ss";
    if (pattern == "o" || pattern == "O") return ToIso8601();
    std::string text;
    while (!pattern.empty()) text += DateField(*this, TakeToken(pattern, "yMdHhmsf"));
    return text;
}

// T and Z are no pattern letters and are copied. Nothing is converted, so the time has to be in
// UTC already.
std::string DateTime::ToIso8601() const { return ToString("yyyy-MM-ddTHH:mm:ss.fffffffZ"); }

DateTime WallClock::UtcNow() {
    if (clockOverride.start) return *clockOverride.start + clockOverride.advanced;
    const auto sinceEpoch = std::chrono::duration_cast<TickDuration>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count()) + clockOverride.advanced;
}

TimeSpan WallClock::UtcOffset(DateTime utc) {
    if (clockOverride.utcOffset) return *clockOverride.utcOffset;
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    // `tm_gmtoff` is the offset in force at the given moment, daylight saving included. If the
    // conversion fails, local time equals UTC.
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}

void WallClock::Set(DateTime utc) {
    clockOverride.start = utc;
    // Earlier advances are dropped, so the clock reads exactly `utc`.
    clockOverride.advanced = {};
}

void WallClock::Advance(TimeSpan span) { clockOverride.advanced += span; }
void WallClock::SetUtcOffset(TimeSpan offset) { clockOverride.utcOffset = offset; }
void WallClock::Reset() { clockOverride = {}; }

}  // namespace Kestrane
