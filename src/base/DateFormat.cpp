/*
 * Turns points in time into calendar fields, and calendar fields or durations into text. UTC dates
 * are computed here by integer arithmetic, while local ones come from the C library's time zone
 * rules. Both formatters hand their pattern to walkPattern, which separates runs of field letters
 * from literal text and calls back for each in order, so the output is built from left to right.
 * Only the set of letters and the meaning of a run differ between the two.
 */
#include "base/DateFormat.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace base {
namespace {

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(int64_t days, int& year, int& month, int& day) {
    // Moves day 0 to 0000-03-01. With years starting in March the leap day comes last, so it does
    // not disturb the month arithmetic. Day 0 of 1970 becomes 719468, which is era 4, year 369 of
    // it, day 306, and comes out as 1970-01-01.
    days += 719468;
    // An era is 400 years, or 146097 days. The adjustment makes the division round down for
    // negative days too.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year within the
    // era.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Counts months from March as 0; any five months in a row from there hold 153 days, which the
    // formula spreads evenly. Day 306 gives 10, which is January.
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so they add one.
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

std::string padded(int64_t value, size_t width) {
    std::string text = std::to_string(value);
    // Pads but never cuts: a value wider than the run is written in full.
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

// Calls `field(letter, runLength)` for each run of a pattern letter in `letters`, `literal(text)` for the rest.
template <class Field, class Literal>
void walkPattern(std::string_view pattern, std::string_view letters, Field field, Literal literal) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            // A lone backslash at the end of the pattern is dropped.
            if (i + 1 < pattern.size()) literal(pattern.substr(++i, 1));
        } else if (c == '\'' || c == '"') {
            size_t end = pattern.find(c, i + 1);
            // A quote that is never closed makes the rest of the pattern literal.
            if (end == std::string_view::npos) end = pattern.size();
            literal(pattern.substr(i + 1, end - i - 1));
            i = end;
        } else if (letters.find(c) != std::string_view::npos) {
            size_t run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c) ++run;
            field(c, run);
            // One less than the run, since the loop's own increment takes the last step.
            i += run - 1;
        } else {
            literal(pattern.substr(i, 1));
        }
    }
}

}  // namespace

DateTime dateTimeFromUnixSeconds(int64_t seconds) {
    int64_t days = seconds / 86400, rest = seconds % 86400;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 becomes day -1 with
    // 86399 seconds, or 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    DateTime out;
    civilFromDays(days, out.year, out.month, out.day);
    out.hour = static_cast<int>(rest / 3600);
    out.minute = static_cast<int>(rest / 60 % 60);
    out.second = static_cast<int>(rest % 60);
    return out;
}

DateTime toUtcDateTime(std::chrono::system_clock::time_point time) {
    auto ms = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
    int64_t seconds = ms / 1000, milli = ms % 1000;
    if (milli < 0) {
        milli += 1000;
        --seconds;
    }
    DateTime out = dateTimeFromUnixSeconds(seconds);
    out.millisecond = static_cast<int>(milli);
    return out;
}

DateTime toLocalDateTime(std::chrono::system_clock::time_point time) {
    auto ms = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
    // Rounds down as toUtcDateTime does, so -1 ms belongs to second -1 with 999 ms left over.
    std::time_t seconds = static_cast<std::time_t>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime out;
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    out.millisecond = static_cast<int>(((ms % 1000) + 1000) % 1000);
    return out;
}

std::string formatDate(const DateTime& date, std::string_view pattern) {
    std::string out;
    walkPattern(
        pattern, "yMdHhmsft",
        [&](char letter, size_t run) {
            switch (letter) {
                case 'y':
                    // One or two letters take the year within its century, so 2005 gives "5" or
                    // "05"; longer runs write the whole year.
                    out += run <= 2 ? padded(date.year % 100, run) : padded(date.year, run);
                    break;
                case 'M':
                    out += padded(date.month, std::min<size_t>(run, 2));
                    break;
                case 'd':
                    out += padded(date.day, std::min<size_t>(run, 2));
                    break;
                case 'H':
                    out += padded(date.hour, std::min<size_t>(run, 2));
                    break;
                case 'h':
                    // Midnight and noon both read 12, and 13 reads 1.
                    out += padded(date.hour % 12 == 0 ? 12 : date.hour % 12, std::min<size_t>(run, 2));
                    break;
                case 'm':
                    out += padded(date.minute, std::min<size_t>(run, 2));
                    break;
                case 's':
                    out += padded(date.second, std::min<size_t>(run, 2));
                    break;
                case 'f': {
                    std::string ms = padded(date.millisecond, 3);
                    // Fraction digits are cut, not rounded: 45 ms gives "0" for "f", "04" for "ff"
                    // and "04500" for "fffff".
                    out += run <= 3 ? ms.substr(0, run) : ms + std::string(run - 3, '0');
                    break;
                }
                case 't':
                    out += run == 1 ? (date.hour < 12 ? "A" : "P") : (date.hour < 12 ? "AM" : "PM");
                    break;
            }
        },
        [&](std::string_view text) { out += text; });
    return out;
}

std::string formatDuration(int64_t seconds, std::string_view pattern) {
    // Negating in unsigned arithmetic also handles the smallest int64_t, whose size does not fit
    // the signed type.
    const uint64_t total = seconds < 0 ? 0 - static_cast<uint64_t>(seconds) : static_cast<uint64_t>(seconds);
    std::string out;
    walkPattern(
        pattern, "dhms",
        [&](char letter, size_t run) {
            switch (letter) {
                case 'd':
                    out += padded(static_cast<int64_t>(total / 86400), run);
                    break;
                case 'h':
                    // Whole days are left out here, so 90061 s under "hh" gives "01" whether or
                    // not the pattern also shows days.
                    out += padded(static_cast<int64_t>(total / 3600 % 24), std::min<size_t>(run, 2));
                    break;
                case 'm':
                    out += padded(static_cast<int64_t>(total / 60 % 60), std::min<size_t>(run, 2));
                    break;
                case 's':
                    out += padded(static_cast<int64_t>(total % 60), std::min<size_t>(run, 2));
                    break;
            }
        },
        [&](std::string_view text) { out += text; });
    return out;
}

}  // namespace base
