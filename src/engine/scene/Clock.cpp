/*
 * Supplies the default time source from the standard library's clocks and moves a frame clock
 * forward by one frame per call. beginFrame takes a step, fixed or measured, adds it to the
 * unscaled time, and adds the same step times the scale to game time.
 */
#include "engine/scene/Clock.h"

#include <algorithm>
#include <chrono>

namespace engine {

double SystemClock::monotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::wallMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

FrameClock::FrameClock(ClockMode mode, std::shared_ptr<ClockSource> source, double framePeriod)
    : m_mode(mode),
      m_source(source ? std::move(source) : std::make_shared<SystemClock>()),
      m_period(framePeriod > 0 ? framePeriod : kFramePeriod) {
    m_lastSource = m_source->monotonicSeconds();
}

void FrameClock::beginFrame() {
    ++m_frame;
    if (m_frame == 1) {  // The first frame starts the clocks at 0.
        m_lastSource = m_startSource = m_source->monotonicSeconds();
        return;
    }
    double real;
    if (m_mode == ClockMode::Stepped) {
        real = m_period;
        m_realTime += real;
    } else {
        double now = m_source->monotonicSeconds();
        real = std::clamp(now - m_lastSource, 0.0, kMaxDeltaSeconds);  // A stall must not jump the game ahead.
        m_lastSource = now;
        // Taken from the source without the clamp: after a stall of 2 s, m_unscaledTime grows by
        // 1/3 s but m_realTime by the full 2 s.
        m_realTime = now - m_startSource;
    }
    m_unscaledDelta = real;
    m_unscaledTime += real;
    m_delta = real * double(m_scale);
    m_time += m_delta;
}

}  // namespace engine
