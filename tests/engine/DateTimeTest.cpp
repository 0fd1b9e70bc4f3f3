// Date-time: the saved text form round-trips and rejects anything else; calendar arithmetic in
// seconds; the frozen clock that tests and replays use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/app/DateTime.h"

using engine::DateTime;

namespace {

// An EXPECT inside a function that returns a value records a failure without ending the test, so
// value_or supplies minValue where parts are refused instead of reading an empty optional.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    const auto made = DateTime::fromParts(year, month, day, hour, minute, second);
    EXPECT_TRUE(made.has_value()) << year << "-" << month << "-" << day;
    return made.value_or(DateTime::minValue());
}

}  // namespace

TEST(DateTime, TextRoundTrips) {
    // The parts stand beside the text as plain numbers, so the accessors are checked against
    // values that neither toString nor parse produced.
    struct Case {
        DateTime time;
        const char* text;
        int year, month, day, hour, minute, second;
    } cases[] = {
        {DateTime::minValue(), "0001-01-01 00:00:00", 1, 1, 1, 0, 0, 0},
        {DateTime::maxValue(), "9999-12-31 23:59:59", 9999, 12, 31, 23, 59, 59},
        {at(2024, 2, 29, 23, 59, 59), "2024-02-29 23:59:59", 2024, 2, 29, 23, 59, 59},
        {at(2000, 2, 29, 12, 0, 0), "2000-02-29 12:00:00", 2000, 2, 29, 12, 0, 0},
        {at(1970, 1, 1), "1970-01-01 00:00:00", 1970, 1, 1, 0, 0, 0},
        {at(1999, 12, 31, 18, 5, 7), "1999-12-31 18:05:07", 1999, 12, 31, 18, 5, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.time.toString(), c.text);
        const auto parsed = DateTime::parse(c.text);
        // Stops the test on a refused text, because the lines below dereference parsed.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.time) << c.text;
        EXPECT_EQ(parsed->year(), c.year) << c.text;
        EXPECT_EQ(parsed->month(), c.month) << c.text;
        EXPECT_EQ(parsed->day(), c.day) << c.text;
        EXPECT_EQ(parsed->hour(), c.hour) << c.text;
        EXPECT_EQ(parsed->minute(), c.minute) << c.text;
        EXPECT_EQ(parsed->second(), c.second) << c.text;
        // The count of seconds is a second lossless form: turning it back must give the same
        // moment, at both ends of the range too.
        EXPECT_EQ(DateTime::fromTotalSeconds(c.time.totalSeconds()), c.time) << c.text;
    }
    // Single-digit parts show the zero padding: 7:08:09 on 5 March becomes 20240305-070809.
    EXPECT_EQ(at(2024, 3, 5, 7, 8, 9).toFileStamp(), "20240305-070809");
}

TEST(DateTime, BrokenTextIsRejected) {
    // Most entries change one thing in an otherwise good text, so a parser that skips a single
    // check lets one through.
    const char* cases[] = {
        "",
        "2024-02-30 00:00:00",   // no 30 February
        "2023-02-29 12:00:00",   // not a leap year
        "1900-02-29 12:00:00",   // centuries are not leap years...
        "2024-13-01 00:00:00",
        "2024-00-10 00:00:00",
        "2024-01-00 00:00:00",
        "2024-01-01 24:00:00",
        "2024-01-01 00:60:00",
        "2024-01-01 00:00:60",
        "0000-01-01 00:00:00",
        "2024-01-01T00:00:00",
        "2024/01/01 00:00:00",
        "2024-1-01 00:00:00",
        "2024-01-01 00:00:00 ",
        " 2024-01-01 00:00:00",
        "2024-01-01 00:00",
        "+024-01-01 00:00:00",
        "2024-01-01 00:00:0x",
        "1/1/2024 12:00:00 PM",
    };
    for (const char* text : cases) EXPECT_FALSE(DateTime::parse(text).has_value()) << text;
    // The NUL stands at index 10, where the space belongs. The length 19 (10 + 1 + 8) keeps the
    // text from ending there, and the literal is split so that \0 does not take the following
    // zeros into its octal escape.
    EXPECT_FALSE(DateTime::parse(std::string("2024-01-01\0" "00:00:00", 19)).has_value());
    EXPECT_TRUE(DateTime::parse("2000-02-29 00:00:00").has_value());  // ...except every 400th
}

TEST(DateTime, ImpossiblePartsAndTotalsAreRejected) {
    EXPECT_FALSE(DateTime::fromParts(10000, 1, 1).has_value());
    EXPECT_FALSE(DateTime::fromParts(2024, 4, 31).has_value());
    EXPECT_FALSE(DateTime::fromParts(2024, 1, 1, -1).has_value());
    EXPECT_FALSE(DateTime::fromTotalSeconds(-1).has_value());
    // One second past the last moment is the smallest total that is too large, so an off-by-one in
    // the upper bound shows here.
    EXPECT_FALSE(DateTime::fromTotalSeconds(DateTime::maxValue().totalSeconds() + 1).has_value());
}

TEST(DateTime, ArithmeticInSeconds) {
    // Each row is read three ways: from plus seconds gives to, and the difference is checked in
    // both directions. The row with 366 days spans the whole leap year 2000.
    struct Case {
        DateTime from;
        int64_t seconds;
        DateTime to;
    } cases[] = {
        {at(2024, 1, 1, 12, 0, 0), 330, at(2024, 1, 1, 12, 5, 30)},
        {at(2023, 12, 31, 23, 59, 59), 1, at(2024, 1, 1)},
        {at(2024, 2, 28, 12), 86400, at(2024, 2, 29, 12)},
        {at(2023, 2, 28, 12), 86400, at(2023, 3, 1, 12)},
        {at(2024, 3, 1), -1, at(2024, 2, 29, 23, 59, 59)},
        {at(2000, 1, 1), 366LL * 86400, at(2001, 1, 1)},
        {at(1, 1, 1), 3600, at(1, 1, 1, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.addSeconds(c.seconds), c.to) << c.from.toString() << " + " << c.seconds;
        // The comparison can be exact because these whole seconds are far below the point where a
        // double loses integers.
        EXPECT_EQ(c.to.secondsSince(c.from), static_cast<double>(c.seconds)) << c.to.toString();
        EXPECT_EQ(c.from.secondsSince(c.to), -static_cast<double>(c.seconds)) << c.to.toString();
        // For the row with -1 second both sides are false: from is the later moment.
        EXPECT_EQ(c.seconds > 0, c.from < c.to) << c.from.toString();
    }
    // 27 February plus three days passes the 28th and 29th and lands on 1 March.
    EXPECT_EQ(at(2024, 2, 27, 9).addDays(3), at(2024, 3, 1, 9));
    // 366 days and not 365, since 29 February 2024 lies between the two dates.
    EXPECT_EQ(at(2024, 3, 1, 9).addDays(-366), at(2023, 3, 1, 9));
}

TEST(DateTime, ArithmeticSaturatesAtTheEnds) {
    EXPECT_EQ(DateTime::maxValue().addSeconds(1), DateTime::maxValue());
    EXPECT_EQ(DateTime::minValue().addSeconds(-1), DateTime::minValue());
    // Adding INT64_MAX to a positive count of seconds would overflow, so the result has to be
    // clamped without relying on that sum.
    EXPECT_EQ(at(2024, 1, 1).addSeconds(INT64_MAX), DateTime::maxValue());
    EXPECT_EQ(at(2024, 1, 1).addSeconds(INT64_MIN), DateTime::minValue());
    // With days the product with 86400 already overflows, before anything is added.
    EXPECT_EQ(at(2024, 1, 1).addDays(INT64_MAX), DateTime::maxValue());
    EXPECT_EQ(at(2024, 1, 1).addDays(INT64_MIN), DateTime::minValue());
}

TEST(DateTime, ReminderThreeDaysAheadAtSixInTheEvening) {
    // The delays are worked out by hand. From 23:59 on the 10th it is 60 s to midnight, then 2
    // days and 18 hours to 18:00 on the 13th: 237600 + 60 = 237660 s.
    struct Case {
        DateTime launch;
        double delaySeconds;
    } cases[] = {
        {at(2024, 5, 10, 23, 59), (2 * 24 + 18) * 3600.0 + 60},
        {at(2024, 5, 10, 0, 1), (3 * 24 + 17) * 3600.0 + 59 * 60},
        {at(2024, 2, 27, 18, 0), 3 * 24 * 3600.0},  // across the leap day
    };
    for (const Case& c : cases) {
        // addDays moves the date and atTime then replaces the time of day, so the delay depends on
        // the hour of launch and is rarely exactly three days.
        const DateTime due = c.launch.addDays(3).atTime(18, 0, 0);
        EXPECT_EQ(due.secondsSince(c.launch), c.delaySeconds) << c.launch.toString();
    }
}

TEST(DateTime, FrozenClockSetsNow) {
    const DateTime noon = at(2024, 6, 1, 12, 0, 0);
    // The second argument is how far local time runs ahead of UTC, in seconds: 9 hours turn local
    // noon into 03:00 UTC.
    DateTime::setNow(noon, 9 * 3600);
    EXPECT_EQ(DateTime::now(), noon);
    EXPECT_EQ(DateTime::utcNow(), at(2024, 6, 1, 3, 0, 0));
    DateTime::setNow(noon.addSeconds(330));
    EXPECT_EQ(DateTime::now().secondsSince(noon), 330.0);
    // The frozen time belongs to the class and not to an object, so leaving it set would carry
    // over into the checks below and into later tests.
    DateTime::clearNow();

    // The system clock: a plausible present, local time within a day of UTC.
    EXPECT_GT(DateTime::utcNow(), at(2020, 1, 1));
    // Offsets from UTC stay well under 24 hours, which also leaves room for the moment that passes
    // between the two readings.
    EXPECT_LT(std::abs(DateTime::now().secondsSince(DateTime::utcNow())), 86400.0);
}
