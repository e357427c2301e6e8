/*
 * Turns the packet's bytes into rounds of four values and derives from the current round the cup
 * layout, the reward and the texts.
 */
#include "bonus/06/rules/CupGameData.h"

namespace Bonus06 {

void CupGameData::unpackData(int32_t bet, int32_t finalScore, std::span<const uint8_t> gameData) {
    m_iBet = bet;
    m_iFinalScore = finalScore;
    m_iPlayTimes = gameData.empty() ? 0 : gameData[0];
    m_iListCupResult.clear();
    for (int r = 0; r < m_iPlayTimes; ++r) {
        // Byte 0 is the count, so round 1 starts at 1 + 1 * 4 = 5 and needs bytes 5 to 8; with
        // only 8 bytes in all it is left out.
        const size_t at = 1 + static_cast<size_t>(r) * CUP_NUM;
        if (at + CUP_NUM > gameData.size()) break;
        Odds odds{};
        for (int c = 0; c < CUP_NUM; ++c) odds[c] = gameData[at + c];
        m_iListCupResult.push_back(odds);
    }
    m_iNowRound = 0;
    m_iNowReward = 0;
}

CupGameData::Odds CupGameData::getNowCupOdds() const {
    // Past the last round the values are all zero, which also makes the reward 0.
    if (m_iNowRound < 0 || m_iNowRound >= rounds()) return {};
    return m_iListCupResult[m_iNowRound];
}

CupGameData::Odds CupGameData::getSelectedCupOddsResult(int pick, std::mt19937_64& random) const {
    const Odds round = getNowCupOdds();
    std::vector<int> rest(round.begin() + 1, round.end());
    Odds arranged{};
    if (pick < 0 || pick >= CUP_NUM) pick = 0;
    arranged[pick] = round[0];
    for (int c = 0; c < CUP_NUM; ++c) {
        if (c == pick) continue;
        // Three values remain for three cups, so rest is never empty here and size() - 1 cannot
        // underflow. For {5, 0, 3, 10} and pick 2, cup 2 gets 5 and the others share 0, 3 and 10.
        const auto i = std::uniform_int_distribution<size_t>(0, rest.size() - 1)(random);
        arranged[c] = rest[i];
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return arranged;
}

int32_t CupGameData::getRoundReward() const {
    return static_cast<int32_t>(static_cast<uint32_t>(getNowCupOdds()[0]) * static_cast<uint32_t>(m_iBet));
}

std::string oddsText(int value) {
    if (value < 1 || value > 999) return {};
    return "x" + std::to_string(value);
}

std::string roundRecord(int pick, const CupGameData::Odds& arranged) {
    std::string text = std::to_string(pick) + " : [";
    for (int c = 0; c < CupGameData::CUP_NUM; ++c) text += (c ? ", " : "") + std::to_string(arranged[c]);
    return text + "]";
}

}  // namespace Bonus06
