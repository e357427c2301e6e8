#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

/// A calendar date and time of day, without a zone: the caller decides whether it is local time or UTC.
struct DateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

DateTime toUtcDateTime(std::chrono::system_clock::time_point time);
/// In the device's time zone.
DateTime toLocalDateTime(std::chrono::system_clock::time_point time);
/// Seconds since 1970-01-01 00:00 UTC as a UTC date (negative seconds lie before 1970).
DateTime dateTimeFromUnixSeconds(int64_t seconds);

/// Writes a date by pattern: "yyyy" year, "yy" its last two digits, "MM"/"M" month, "dd"/"d" day, "HH"/"H" hour of 24,
/// "hh"/"h" hour of 12, "mm"/"m" minute, "ss"/"s" second, "fff" milliseconds, "tt" AM or PM; "\x" and quoted text are
/// literal, every other character stands for itself. The game's patterns: "yyyy/MM/dd HH:mm:ss" (reports),
/// "yyyy/MM/dd", "HH:mm" (chat times), "dd/MM/yyyy H:mm" (the end of a chat ban).
std::string formatDate(const DateTime& date, std::string_view pattern);

/// Writes a duration by pattern: "d"/"dd"… whole days, "hh"/"h" hours 0..23, "mm"/"m" minutes, "ss"/"s" seconds, each
/// run padded to its length; "\x" and quoted text are literal ("dd\:hh\:mm\:ss" gives 01:01:01:01 for 90061 s). A
/// negative duration is written by its size.
std::string formatDuration(int64_t seconds, std::string_view pattern);

}  // namespace base
