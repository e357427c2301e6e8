/*
 * Reads the system's boot-time clock in whole milliseconds, dropping the remainder, and offers one
 * shared instance of that clock.
 */
#include "base/Clock.h"

#include <time.h>

namespace base {

TimePoint SystemClock::now() const {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return TimePoint(Millis(static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000));
}

const SystemClock& SystemClock::instance() {
    static const SystemClock clock;
    return clock;
}

}  // namespace base
