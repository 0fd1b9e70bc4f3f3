/*
 * Represents a moment as whole seconds since the start of year 1 and converts it to and from
 * calendar fields, text and the system clock. Fields from parse() and the local clock go through
 * fromParts(), which checks them, while civil() does the reverse for the getters and formatting.
 * Additions saturate at the ends of the range instead of overflowing. A frozen clock, shared by
 * the whole process, replaces both now() and utcNow() while it is set.
 */
#include "engine/app/DateTime.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kMaxYear = 9999;

// Days from 1970-01-01 to a proleptic Gregorian date (eras of 400 years, March-based years so
// the leap day falls at the end).
constexpr int64_t daysFromCivil(int64_t year, int month, int day) {
    // January and February count as the last months of the year before, so 2024-02-29 is the final
    // day of year 2023 here.
    year -= month <= 2;
    // Integer division rounds toward zero; the shift by 399 makes negative years round down, so
    // year -1 falls in era -1.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Months count from March as 0, and (153 * m + 2) / 5 gives the days before month m: 31 for
    // April, 61 for May.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days. For 1970-01-01 the sum is 4 * 146097 + 135080 = 719468, so the
    // result is 0.
    return era * 146097 + dayOfEra - 719468;
}

constexpr int64_t kEpochDay = daysFromCivil(1, 1, 1);  // 0001-01-01, our zero
constexpr int64_t kUnixEpochSeconds = (daysFromCivil(1970, 1, 1) - kEpochDay) * kSecondsPerDay;
// One second before year 10000, which is 9999-12-31 23:59:59.
constexpr int64_t kMaxSeconds = (daysFromCivil(kMaxYear + 1, 1, 1) - kEpochDay) * kSecondsPerDay - 1;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table.
int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// The frozen clock, when set: local time and its offset from UTC.
struct FrozenClock {
    bool set = false;
    DateTime localNow;
    int64_t utcOffsetSeconds = 0;
};
FrozenClock gFrozen;

DateTime fromTm(const std::tm& parts) {
    // std::tm counts years from 1900 and months from 0.
    const auto made = DateTime::fromParts(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                                          parts.tm_hour, parts.tm_min,
                                          std::min(parts.tm_sec, 59));  // a leap second reads :59
    return made.value_or(DateTime::minValue());
}

// Reads exactly `width` decimal digits at `at`; -1 when any is not a digit.
int readDigits(std::string_view text, size_t at, size_t width) {
    // The caller must make sure the text is long enough; parse() does so by checking its length
    // first.
    int value = 0;
    for (size_t i = at; i < at + width; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

DateTime DateTime::maxValue() { return DateTime(kMaxSeconds); }

DateTime DateTime::now() {
    if (gFrozen.set) return gFrozen.localNow;
    const std::time_t clock = std::time(nullptr);
    std::tm parts{};
    // If the local conversion fails, UTC is used instead.
    if (!localtime_r(&clock, &parts)) return utcNow();
    return fromTm(parts);
}

DateTime DateTime::utcNow() {
    // The offset is local minus UTC: 10:00 local with an offset of 7200 gives 08:00.
    if (gFrozen.set) return gFrozen.localNow.addSeconds(-gFrozen.utcOffsetSeconds);
    const std::time_t clock = std::time(nullptr);
    return DateTime(kUnixEpochSeconds).addSeconds(static_cast<int64_t>(clock));
}

void DateTime::setNow(DateTime localNow, int64_t utcOffsetSeconds) {
    gFrozen = {true, localNow, utcOffsetSeconds};
}

void DateTime::clearNow() { gFrozen = {}; }

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute,
                                            int second) {
    // The month is checked before the day because daysInMonth() relies on it.
    if (year < 1 || year > kMaxYear || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const int64_t days = daysFromCivil(year, month, day) - kEpochDay;
    return DateTime(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    // "YYYY-MM-DD HH:MM:SS": separators at fixed places, digits everywhere else.
    static constexpr std::string_view kShape = "0000-00-00 00:00:00";
    if (text.size() != kShape.size()) return std::nullopt;
    for (size_t i = 0; i < kShape.size(); ++i) {
        if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
    }
    const int year = readDigits(text, 0, 4), month = readDigits(text, 5, 2);
    const int day = readDigits(text, 8, 2), hour = readDigits(text, 11, 2);
    const int minute = readDigits(text, 14, 2), second = readDigits(text, 17, 2);
    return fromParts(year, month, day, hour, minute, second);  // a -1 field fails here
}

std::string DateTime::toString() const {
    const Civil date = civil();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month,
                  date.day, hour(), minute(), second());
    return text;
}

std::string DateTime::toFileStamp() const {
    const Civil date = civil();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", date.year, date.month, date.day,
                  hour(), minute(), second());
    return text;
}

DateTime DateTime::addSeconds(int64_t seconds) const {
    // Both tests compare against the room left before adding, so the sum cannot overflow even for
    // extreme arguments.
    if (seconds > kMaxSeconds - seconds_) return maxValue();
    if (seconds < -seconds_) return minValue();
    return DateTime(seconds_ + seconds);
}

DateTime DateTime::addDays(int64_t days) const {
    // One day more than the whole range: a clamped count still overshoots, so addSeconds()
    // saturates, yet the multiplication cannot overflow.
    const int64_t limit = kMaxSeconds / kSecondsPerDay + 1;
    return addSeconds(std::clamp(days, -limit, limit) * kSecondsPerDay);
}

DateTime DateTime::atTime(int hour, int minute, int second) const {
    assert(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    // Goes back to midnight and adds the new time, so the date stays the same: 15:30 with (9, 0,
    // 0) becomes 09:00 that day.
    return DateTime(seconds_ - secondOfDay() + hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::fromTotalSeconds(int64_t seconds) {
    if (seconds < 0 || seconds > kMaxSeconds) return std::nullopt;
    return DateTime(seconds);
}

int64_t DateTime::secondOfDay() const { return seconds_ % kSecondsPerDay; }

int DateTime::year() const { return civil().year; }
int DateTime::month() const { return civil().month; }
int DateTime::day() const { return civil().day; }

DateTime::Civil DateTime::civil() const {
    // The inverse of daysFromCivil.
    const int64_t z = seconds_ / kSecondsPerDay + kEpochDay + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // The corrections take out leap days so that dividing by 365 gives the right year. Day 1460 is
    // a 29 February: (1460 - 1) / 365 is 3, where a plain division would give 4.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 30 gives 0 (March), day 31 gives 1 (April).
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February go back to the calendar year that follows their March-based one.
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    return {year, month, day};
}

}  // namespace engine
