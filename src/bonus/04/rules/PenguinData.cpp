/*
 * Turns a bonus packet's slide bytes into odds checked against the table of the level each slide
 * is played on, and steps through them by lives left. The other direction draws three slides at
 * random and writes them into a packet. scoreOf joins the two by sending given slides through a
 * packet and playing them out on CPenguinData.
 */
#include "bonus/04/rules/PenguinData.h"

#include <algorithm>

#include "bonus/common/rules/BonusPacket.h"

namespace BonusGame04 {

int randomTableIndex(float r, int level, int round) {
    // The last index stands when r lies above every threshold; otherwise the first threshold not
    // below r decides.
    int k = kTableLength - 1;
    for (int i = 0; i < kTableLength; ++i) {
        if (r <= kRandomRule[i]) {
            k = i;
            break;
        }
    }
    if (k >= 1) return k;
    constexpr int kThirdSlide = 2;
    // Rounds count from 0, so on the third slide of levels 0 and 1 index 0 is replaced by 1;
    // elsewhere it stays 0.
    return (level == 0 || level == 1) && round == kThirdSlide ? 1 : 0;
}

// Searches from the end, so of equal entries the highest index is returned; -1 means the odds are
// not in this table.
int oddsIndex(const OddsTable& table, int odds) {
    for (int i = kTableLength - 1; i >= 0; --i)
        if (table[i] == odds) return i;
    return -1;
}

void CPenguinData::unpackData(std::span<const uint8_t> data) {
    const Bonus::BonusPacket packet(data);
    m_iBet = packet.bet();
    m_iFinalScore = packet.serverWin();
    m_faults.clear();
    // Follows the level as the slides will be played: after a level-up in the first byte, the
    // second is checked against table 1.
    int level = 0;
    for (int j = 0; j < MAX_PENGINE_LIFE; ++j) {
        const int odds = packet.dataByte(j);
        m_odds[j] = odds;
        // The last level has no 0: a level-up there would need a table that does not exist.
        if (odds == LEVELUP && level + 1 < kLevels) {
            ++level;
            continue;
        }
        if (oddsIndex(kOddsRule[level], odds) < 0) {
            // The fault keeps the byte as received, while the slide itself falls back to the first
            // entry of its level's table.
            m_faults.push_back({j, odds, level});
            m_odds[j] = kOddsRule[level][0];
        }
    }
}

int CPenguinData::getOddsInThisTurn() const {
    // Full lives give slide 0, one life lost gives slide 1. With no lives left the index reaches
    // MAX_PENGINE_LIFE and the result is 0.
    const int slide = MAX_PENGINE_LIFE - m_iPengineLife;
    if (slide < 0 || slide >= MAX_PENGINE_LIFE) return 0;
    return m_odds[slide];
}

void CPenguinData::levelUp() {
    m_iNewLevel = std::min(m_iNewLevel + 1, kLevels - 1);
}

void CPenguinData::minusPengineLife() {
    m_iPengineLife = std::max(m_iPengineLife - 1, 0);
}

std::vector<uint8_t> writePacket(int32_t bet, int32_t win, const std::array<int, 3>& odds) {
    std::array<uint8_t, 3> data{};
    // Each slide travels as one byte, so odds have to lie within 0 to 255.
    for (size_t j = 0; j < data.size(); ++j) data[j] = static_cast<uint8_t>(odds[j]);
    return Bonus::BonusPacket::write(kBonusType, bet, win, data);
}

std::array<int, 3> drawSlides(std::mt19937_64& random) {
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    std::array<int, 3> odds{};
    int level = 0;
    for (int& o : odds) {
        const float r = chance(random);
        int index = kTableLength - 1;
        for (int i = 0; i < kTableLength; ++i) {
            if (r <= kRandomRule[i]) {
                index = i;
                break;
            }
        }
        o = kOddsRule[level][index];
        // Raises the table for the following slides only; with three slides the highest level read
        // is 2.
        if (o == CPenguinData::LEVELUP) ++level;
    }
    return odds;
}

int32_t scoreOf(int32_t bet, const std::array<int, 3>& odds) {
    CPenguinData data;
    // The win is written as 0 because the score is worked out from the slides below.
    data.unpackData(writePacket(bet, 0, odds));
    for (int slide = 0; slide < CPenguinData::MAX_PENGINE_LIFE; ++slide) {
        if (data.isOddsLevelUp())
            data.levelUp();
        else
            data.addScoreByRule();
        // Comes last, since the lives left select the slide that getOddsInThisTurn returns.
        data.minusPengineLife();
    }
    return data.iPlayerScore();
}

}  // namespace BonusGame04
