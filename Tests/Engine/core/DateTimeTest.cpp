/*
 * Checks calendar arithmetic, parsing and formatting on fixed dates, and then the wall clock that
 * decides when a local day ends. The clock is shared static state, so its tests use a fixture that
 * resets it before and after. The time zone test also changes the process environment, which the
 * fixture undoes.
 */
#include "Engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "Engine/core/Format.h"

namespace Kestrane {

TEST(DateTime, CalendarTicksAndUnixSecondsAgree) {
    const DateTime time(2028, 2, 29, 13, 5, 9);
    EXPECT_EQ(time.ToUnixSeconds(), 1835442309);
    EXPECT_EQ(DateTime::FromUnixSeconds(1835442309), time);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(time.Weekday(), DayOfWeek::Tuesday);
    // The day after a leap day is 1 March. `h` counts in twelve hours, so 13 becomes 1, and quoted
    // text is copied as it is.
    EXPECT_EQ(Format("{0:yyyy-MM-dd} {0:ddd d MMM 'at' h:mm}", time.AddDays(1)), "2028-03-01 Wed 1 Mar at 1:05");
}

TEST(DateTime, WildValuesSaturate) {
    EXPECT_EQ(DateTime(2027, 1, 4).AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().ToIso8601(), "9999-12-31T23:59:59.9999999Z");
}

TEST(DateTime, Parsing) {
    const DateTime noon(2027, 1, 4, 12);
    // Offsets are subtracted to reach UTC: 09:00 at -03:00 and 17:30 at +05:30 are both noon.
    for (const char* text : {"2027-01-04T12:00:00Z", "2027-01-04 12:00", "2027-01-04T09:00:00-03:00", "2027-01-04T17:30:00.000+0530"}) {
        EXPECT_EQ(DateTime::ParseIso8601(text), noon) << text;
    }
    // A tick is 100 nanoseconds, so the seven decimals written must bring back each one.
    const DateTime exact = noon + TimeSpan(1234567);
    EXPECT_EQ(DateTime::ParseIso8601(exact.ToIso8601()), exact);
    // Refused: an empty text, a leap day in a common year, unpadded parts, hour 24 and trailing
    // characters.
    for (const char* text : {"", "2027-02-29", "2027-1-4", "2027-01-04T24:00", "2027-01-04T12:00:00Zx"}) {
        EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
    }
    EXPECT_EQ(DateTime::ParseExact("2027-01-04", "yyyy-MM-dd"), noon.Date());
    EXPECT_FALSE(DateTime::ParseExact("2027-01-04 ", "yyyy-MM-dd"));
}

TEST(TimeSpan, Patterns) {
    // 86400 + 7200 + 180 + 4.5 seconds: one day, two hours, three minutes and 4.5 seconds.
    const TimeSpan span = TimeSpan::FromSeconds(93784.5);
    EXPECT_EQ(Format(R"({0:d\.hh\:mm\:ss})", span), "1.02:03:04");
    EXPECT_EQ((-span).ToString(), "-1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::FromMinutes(90).ToString(), "01:30:00");
}

class WallClockTest : public testing::Test {
protected:
    void SetUp() override { WallClock::Reset(); }
    void TearDown() override {
        WallClock::Reset();
        unsetenv("TZ");
        // The C library rereads `TZ` only when told to.
        tzset();
    }
};

TEST_F(WallClockTest, TheDayEndsAtLocalMidnight) {
    WallClock::Set(DateTime(2027, 1, 4, 22));
    // 22:00 UTC is 01:00 on the 5th locally. The next local midnight is therefore 21:00 UTC on the
    // 5th, which advancing by 23 hours reaches exactly; that instant already belongs to the 6th.
    WallClock::SetUtcOffset(TimeSpan::FromHours(3));
    EXPECT_EQ(WallClock::Today(), DateTime(2027, 1, 5));
    EXPECT_EQ(WallClock::NextLocalMidnight(), DateTime(2027, 1, 5, 21));
    WallClock::Advance(TimeSpan::FromHours(23));
    EXPECT_EQ(WallClock::Today(), DateTime(2027, 1, 6));
}

TEST_F(WallClockTest, MidnightFollowsAChangeToSummerTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // 00:30 local time on the day the clocks go forward. The coming midnight is already at +2, so
    // it falls at 22:00 UTC; the present offset of +1 would give 23:00.
    WallClock::Set(DateTime(2027, 3, 27, 23, 30));
    EXPECT_EQ(WallClock::NextLocalMidnight(), DateTime(2027, 3, 28, 22));
    EXPECT_EQ(DateTime(2027, 3, 28, 12).ToUtc(), DateTime(2027, 3, 28, 10));
}

}  // namespace Kestrane
