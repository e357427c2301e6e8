/*
 * Tries days, hours and minutes in turn and prints the first whose whole count is at least 1,
 * falling back to seconds.
 */
#include "core/util/CTimeTransform.h"

#include <cmath>

#include <fmt/format.h>

namespace core {

namespace {
constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;
}  // namespace

std::string CTimeTransform::SecondsToLargestVauleString(double seconds) {
    // 7199 s is 1.9997 hours, which truncates to 1.
    const auto whole = [seconds](double unit) { return static_cast<long long>(std::trunc(seconds / unit)); };
    if (whole(kDay) >= 1) return fmt::format("{}天", whole(kDay));
    if (whole(kHour) >= 1) return fmt::format("{}小時", whole(kHour));
    if (whole(kMinute) >= 1) return fmt::format("{}分", whole(kMinute));
    return fmt::format("{}秒", whole(1));
}

}  // namespace core
