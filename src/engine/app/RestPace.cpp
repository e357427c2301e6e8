#include "engine/app/RestPace.h"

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

bool RestPace::drawFrame(double now) {
    // The first screen's entrance plays at full pace, as after a touch.
    if (m_frame++ == 0) m_lastActive = now;
    if (g_holdRequests > 0) {
        g_holdRequests = 0;
        m_heldUntil = m_frame + 1;
    }
    if (!resting(now)) return true;
    return m_frame % kRestEvery == 0;
}

}  // namespace engine
