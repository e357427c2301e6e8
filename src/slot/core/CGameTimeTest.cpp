/*
 * Times spins by real time: a start opens one measurement, and its end closes it and files it
 * under scored or unscored. The summary turns the sums into means.
 */
#include "slot/core/CGameTimeTest.h"

#include <algorithm>

#include "assets/files/CFileManager.h"
#include "core/timers/RealTime.h"

namespace slot {

void CGameTimeTest::startTime() {
    m_fStart = core::RealTime::now();
    m_bTiming = true;
}

// Without an open measurement nothing changes, so a repeated end can't count a spin twice. A score
// of 0 or less goes to the unscored side.
void CGameTimeTest::endTime(int64_t score) {
    if (!m_bTiming) return;
    m_bTiming = false;
    const float seconds = core::RealTime::now() - m_fStart;
    if (score > 0) {
        ++m_iScoreCount;
        m_dScoreSeconds += seconds;
    } else {
        ++m_iNoScoreCount;
        m_dNoScoreSeconds += seconds;
    }
    m_fShortest = std::min(m_fShortest, seconds);
    m_fLongest = std::max(m_fLongest, seconds);
}

std::string CGameTimeTest::summary() const {
    const auto mean = [](double total, int32_t count) { return count ? total / count : 0.0; };
    // The shortest time starts at the largest float, so 0 stands in until a spin is timed.
    return "遊戲館:" + std::to_string(m_iGameNo) + "\t" + std::to_string(m_iScoreCount) + "\t" +
           std::to_string(mean(m_dScoreSeconds, m_iScoreCount)) + "\t" + std::to_string(m_iNoScoreCount) + "\t" +
           std::to_string(mean(m_dNoScoreSeconds, m_iNoScoreCount)) + "\t" +
           std::to_string(spins() ? m_fShortest : 0.0f) + "\t" + std::to_string(m_fLongest);
}

void CGameTimeTest::writeFile() const {
    assets::CFileManager::GetInstance().WriteOrdinaryTestFile(true, summary(), "gameTimeTest");
}

}  // namespace slot
