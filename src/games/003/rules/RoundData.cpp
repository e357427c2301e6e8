/*
 * Works out the ways wins of a board in the constructor and keeps them for reading afterwards.
 * Each symbol that can start on reel 0 goes through checkLatter, which collects the matching cells
 * in scratch lists; countScore then turns those lists into a payment, so it must directly follow
 * the run it pays.
 */
#include "games/003/rules/RoundData.h"

#include <algorithm>

#include "games/003/rules/GameData.h"

namespace GameService003 {

RoundData::RoundData(const Board& board, int64_t bet) : m_bet(bet) {
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) m_result[c][r] = board[cellIndex(c, r)];
    m_bonusPos = bonusCells(board);
    for (int r = 0; r < kRows; ++r) {
        const int symbol = m_result[0][r];
        if (symbol == kBonusSymbol) continue;
        const auto paid = [&](int t) {
            return std::find(m_hasConnection.begin(), m_hasConnection.end(), t) != m_hasConnection.end();
        };
        if (symbol == kWildSymbol) {
            // A wild on reel 0 can stand for any paying symbol, so all of them are tried, and the
            // wild itself last.
            for (int t = 0; t <= kWildSymbol; ++t)
                if (t != kBonusSymbol && !paid(t)) checkLatter(t);
        } else if (!paid(symbol)) {
            checkLatter(symbol);
        }
    }
    m_bHasDone = true;
}

void RoundData::checkLatter(int target) {
    m_last = kNoRealSymbol;
    m_scoreTemp.clear();
    m_scorePos.clear();
    m_iconNumber.clear();
    for (int c = 0; c < kColumns; ++c) {
        int matches = 0;
        for (int r = 0; r < kRows; ++r) {
            const int s = m_result[c][r];
            if (s != target && s != kWildSymbol) continue;
            ++matches;
            m_scorePos.push_back(cellIndex(c, r));
            m_iconNumber.push_back(s);
            // Records that a real symbol took part. Without this, wilds on the first three reels
            // would pay as every symbol in turn.
            if (s == target && target != kWildSymbol) m_last = target;
        }
        // The run ends at the first reel without a match, which has added no cells.
        if (matches == 0) break;
        m_scoreTemp.push_back(matches);
    }
    const auto reels = static_cast<int>(m_scoreTemp.size());
    const bool allWild = target == kWildSymbol && m_last == kNoRealSymbol && reels == kColumns;
    const bool real = m_last != kNoRealSymbol && reels >= GameData::kMinReels;
    if (allWild || real) countScore(target);
}

void RoundData::countScore(int target) {
    int64_t ways = 1;
    for (int n : m_scoreTemp) ways *= n;
    m_totalLine = ways;
    const auto reels = static_cast<int>(m_scoreTemp.size());
    // Symbol 0 with 1, 2 and 1 matches on three reels has 2 ways: the rate is 14 × 2 = 28, and a
    // bet of 100 pays 2800 ÷ 10 = 280.
    const int64_t rate =
        (target == kWildSymbol ? GameData::kAllWildRate : GameData::m_BaseRate[target][reels - GameData::kMinReels]) *
        ways;
    // 64 bits before the division: a large bet over many ways passes 32 bits.
    const int64_t unscaled = m_bet * rate;
    // Two wins of 15 unscaled list 1 coin each, yet total 30 ÷ 10 = 3.
    m_iTotalEarn += unscaled;
    m_listReturnAllLine.push_back({m_scorePos, m_iconNumber, unscaled / 10});
    m_hasConnection.push_back(target);
}

bool RoundData::checkDisk(const Board& board) const {
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            if (m_result[c][r] != board[cellIndex(c, r)]) return false;
    return true;
}

}  // namespace GameService003
