#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "bonus/03/rules/CardRules.h"

namespace Bonus03 {

/// One card game's figures: the right calls counted, the odds and score reached, and the packet's values.
struct PokerGameData {
    int m_iTimes = 0;
    int32_t m_iPlayerScore = 0;
    int m_iOdds = 1;
    int32_t m_iBet = 0;
    int32_t m_iFinalScore = 0;
    int m_iFinalOdds = 0;
    std::vector<uint8_t> m_btAryGamePacket;
    static constexpr std::array<int, 9> iArrOddsRule = CardRules::iArrOddsRule;

    /// One more right call: the next step of the ladder, and the score at it.
    void AddOddsAndScore() {
        if (m_iTimes < CardRules::MAXTURN) {
            ++m_iTimes;
            m_iOdds = iArrOddsRule[size_t(m_iTimes)];
        }
        m_iPlayerScore = static_cast<int32_t>(int64_t(m_iOdds) * m_iBet);
    }
    bool checkOddsMax() const { return m_iOdds >= iArrOddsRule.back(); }
};

}  // namespace Bonus03
