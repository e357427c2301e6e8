#pragma once
#include <cstdint>
#include <limits>
#include <string>

namespace slot {

/// A measuring aid for a machine: times each spin by real time from its start to its end, summing spins that scored
/// and spins that did not apart, with the shortest and longest, and writes the summary to the test file
/// "gameTimeTest". Nothing in the game makes one; the test-file writer keeps nothing.
class CGameTimeTest {
public:
    explicit CGameTimeTest(int32_t gameNo) : m_iGameNo(gameNo) {}

    void startTime();
    /// The spin has ended with `score` won.
    void endTime(int64_t score);
    /// "遊戲館:" and the game, then the counts and times, tab-separated.
    std::string summary() const;
    void writeFile() const;

    int32_t spins() const { return m_iScoreCount + m_iNoScoreCount; }

private:
    int32_t m_iGameNo = 0;
    float m_fStart = 0;
    bool m_bTiming = false;
    int32_t m_iScoreCount = 0;
    int32_t m_iNoScoreCount = 0;
    double m_dScoreSeconds = 0;
    double m_dNoScoreSeconds = 0;
    float m_fShortest = std::numeric_limits<float>::max();
    float m_fLongest = 0;
};

}  // namespace slot
