// Wall-clock date and time with one-second resolution, for what outlives a run: the free-coin
// cooldown's reference time and the return reminder's due time.
//
// A DateTime is a calendar date and time of day in the proleptic Gregorian calendar, from
// 0001-01-01 00:00:00 to 9999-12-31 23:59:59, with no time zone attached: now() is local time,
// utcNow() is UTC, and subtracting two of them gives the wall-clock difference (a daylight-saving
// change inside the interval is not corrected for). The saved text form is
// "YYYY-MM-DD HH:MM:SS": fixed width, independent of the locale, so a file written under one
// locale reads back under any other.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    // 0001-01-01 00:00:00, also what a default-constructed DateTime holds.
    static constexpr DateTime minValue() { return DateTime(0); }
    static DateTime maxValue();

    // Local and UTC time of the clock: the system clock, or the one set by setNow().
    static DateTime now();
    static DateTime utcNow();
    // Freezes the clock for tests and replays: now() returns `localNow`, utcNow() returns
    // `localNow` minus `utcOffsetSeconds`. Call again to move time on; clearNow() returns to the
    // system clock.
    static void setNow(DateTime localNow, int64_t utcOffsetSeconds = 0);
    static void clearNow();

    // A valid calendar date and time, or nothing (month 13, 30 February, hour 24, year 0, ...).
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0);
    // The saved text form, strictly: anything else (other separators, missing fields, trailing
    // characters, an impossible date) is nothing, never a guess.
    static std::optional<DateTime> parse(std::string_view text);
    // "YYYY-MM-DD HH:MM:SS".
    std::string toString() const;
    // "YYYYmmdd-HHMMSS", for file names.
    std::string toFileStamp() const;

    // Arithmetic saturates at minValue() and maxValue().
    DateTime addSeconds(int64_t seconds) const;
    DateTime addDays(int64_t days) const;
    // Seconds from `earlier` to this; negative when `earlier` is later.
    double secondsSince(DateTime earlier) const {
        return static_cast<double>(seconds_ - earlier.seconds_);
    }
    // The same day at the given time of day (hour 0..23, minute and second 0..59).
    DateTime atTime(int hour, int minute, int second) const;

    // Seconds since minValue(): a plain number for saving or comparing.
    int64_t totalSeconds() const { return seconds_; }
    // nullopt outside minValue()..maxValue().
    static std::optional<DateTime> fromTotalSeconds(int64_t seconds);

    int year() const;
    int month() const;   // 1..12
    int day() const;     // 1..31
    int hour() const { return static_cast<int>(secondOfDay() / 3600); }
    int minute() const { return static_cast<int>(secondOfDay() / 60 % 60); }
    int second() const { return static_cast<int>(secondOfDay() % 60); }

    constexpr DateTime() = default;
    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    struct Civil {
        int year, month, day;
    };

    constexpr explicit DateTime(int64_t seconds) : seconds_(seconds) {}
    int64_t secondOfDay() const;
    Civil civil() const;

    int64_t seconds_ = 0;
};

}  // namespace engine
