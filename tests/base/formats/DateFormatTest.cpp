/*
 * Checks calendar conversion from Unix time and the pattern formatting of dates and durations.
 * Conversions are compared as whole DateTime values, whose last field is milliseconds; the
 * formatting tests start from literal values, so a failure there does not involve the conversion.
 */
#include "base/DateFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(DateFormat, CalendarFromUnixSeconds) {
    EXPECT_EQ(base::dateTimeFromUnixSeconds(0), (base::DateTime{1970, 1, 1, 0, 0, 0, 0}));
    // Eight hours before the epoch, as the wire's date field gives for zero.
    EXPECT_EQ(base::dateTimeFromUnixSeconds(-28800), (base::DateTime{1969, 12, 31, 16, 0, 0, 0}));
    // 2000 is a leap year because it divides by 400, although it also divides by 100.
    EXPECT_EQ(base::dateTimeFromUnixSeconds(951782400), (base::DateTime{2000, 2, 29, 0, 0, 0, 0}));
    EXPECT_EQ(base::dateTimeFromUnixSeconds(1798761599), (base::DateTime{2026, 12, 31, 23, 59, 59, 0}));
    auto utc = base::toUtcDateTime(std::chrono::system_clock::time_point(std::chrono::milliseconds(1500)));
    EXPECT_EQ(utc, (base::DateTime{1970, 1, 1, 0, 0, 1, 500}));
}

TEST(DateFormat, Patterns) {
    // Single-digit fields tell the padded and bare forms apart: HH gives 09 and H gives 9, while
    // fff pads 25 to 025.
    const base::DateTime morning{2026, 3, 5, 9, 7, 4, 25};
    const base::DateTime afternoon{2026, 12, 28, 13, 5, 59, 0};
    EXPECT_EQ(base::formatDate(morning, "yyyy/MM/dd HH:mm:ss"), "2026/03/05 09:07:04");
    EXPECT_EQ(base::formatDate(morning, "yyyy/MM/dd"), "2026/03/05");
    EXPECT_EQ(base::formatDate(morning, "HH:mm"), "09:07");
    EXPECT_EQ(base::formatDate(morning, "dd/MM/yyyy H:mm"), "05/03/2026 9:07");
    EXPECT_EQ(base::formatDate(afternoon, "hh:mm tt"), "01:05 PM");
    EXPECT_EQ(base::formatDate(morning, "yy M/d h:m:s.fff"), "26 3/5 9:7:4.025");
    EXPECT_EQ(base::formatDate(afternoon, "'at' HH\\h"), "at 13h");
}

TEST(DateFormat, Durations) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Two letters are a minimum width, so 100
    // days keep three digits, and a negative duration prints without its sign.
    EXPECT_EQ(base::formatDuration(90061, "dd\\:hh\\:mm\\:ss"), "01:01:01:01");
    EXPECT_EQ(base::formatDuration(0, "dd\\:hh\\:mm\\:ss"), "00:00:00:00");
    EXPECT_EQ(base::formatDuration(100 * 86400 + 59, "dd\\:hh\\:mm\\:ss"), "100:00:00:59");
    EXPECT_EQ(base::formatDuration(-3725, "h':'mm':'ss"), "1:02:05");
}

}  // namespace
