#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>

namespace base {

/// Milliseconds since an arbitrary start; the clocks below may be read from any thread.
using Millis = std::chrono::milliseconds;
using TimePoint = std::chrono::time_point<std::chrono::steady_clock, Millis>;

/// A clock of milliseconds, injected wherever time matters. Tests use `ManualClock` and step it by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
};

/// Time since boot, counting the time the device slept, so that a long sleep reads as a long silence (and the line
/// ends) instead of a short one; it never runs backwards when the wall clock is set.
class SystemClock final : public Clock {
public:
    TimePoint now() const override;
    static const SystemClock& instance();
};

/// A clock that moves only when told; safe to read and advance from any thread.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Millis start = Millis(1'000'000)) : m_ms(start.count()) {}
    TimePoint now() const override { return TimePoint(Millis(m_ms.load())); }
    void advance(Millis by) { m_ms += by.count(); }

private:
    std::atomic<int64_t> m_ms;
};

}  // namespace base
