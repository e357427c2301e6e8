#include "engine/app/RestPace.h"

#include <algorithm>

#include "engine/scene/Clock.h"

namespace engine {

namespace {
// The frame count up to which the pace is held (frame numbers of the running pace), set by `holdFullPace`.
uint64_t g_holdRequests = 0;
}  // namespace

void RestPace::holdFullPace() {
    ++g_holdRequests;
}

void RestPace::noteInput(bool active, double now) {
    if (active) m_lastActive = now;
}

bool RestPace::resting(double now) const {
    return now - m_lastActive >= kQuietSeconds && m_frame > m_heldUntil;
}

bool RestPace::drawFrame(double now, double cpuSeconds, bool loading) {
    // The first screen's entrance plays at full pace, as after a touch.
    if (m_frame++ == 0) m_lastActive = now, m_lastAt = now, m_lastCpu = cpuSeconds;
    if (g_holdRequests > 0) {
        g_holdRequests = 0;
        m_heldUntil = m_frame + 1;
    }
    const bool rest = resting(now);
    // What the frames cost is counted as it comes, however late: a driver that renders several pictures at once
    // shows their cost in one frame, and the debt waits for it too, up to what the longest wait pays.
    constexpr double kMostDebt = kRestCores * kRestLongest * FrameClock::kFramePeriod;
    const double spent = loading ? 0.0 : cpuSeconds - m_lastCpu;
    m_debt = rest ? std::clamp(m_debt + spent - kRestCores * (now - m_lastAt), 0.0, kMostDebt) : 0.0;
    m_lastAt = now;
    m_lastCpu = cpuSeconds;
    if (rest) {
        const uint64_t since = m_frame - m_drawnFrame;
        if (since < uint64_t(kRestEvery)) return false;
        if (since < uint64_t(kRestLongest) && m_debt > 0) return false;
    }
    m_drawnFrame = m_frame;
    return true;
}

}  // namespace engine
