/*
 * Turns a board into win records, each with the cells it marks. calculateScore builds an
 * Evaluation, which maps the board to shown symbols, clears the caller's pool and fills it from
 * the front: runs from the left, runs from the right, scatter, then bonus. The returned count, not
 * the pool's size, says how many records are valid, because the pool keeps its slots for the next
 * board.
 */
#include "games/005/rules/LinesData.h"

#include "games/005/rules/OddsData.h"

namespace GameService005 {

namespace {

bool matches(int cell, int anchor) {
    // Scatter and bonus cells match nothing here, not even themselves, so a run anchored on one
    // ends on its first reel. A wild anchor matches only wilds.
    if (anchor == kScatter || anchor == kBonus) return false;
    return cell == anchor || cell == kWild;
}

/// The evaluation of one board: which cells were used as anchors or counted, and the record being built.
class Evaluation {
public:
    Evaluation(const Board& board, int64_t bet, std::vector<LinesData>& pool) : m_bet(bet), m_pool(pool) {
        for (int i = 0; i < kCells; ++i) m_board[i] = shownSymbol(board[i]);
        for (LinesData& record : m_pool) record.clear();
    }

    int run() {
        for (int row = 0; row < kRows[0]; ++row) ways(cellIndex(0, row), +1);
        for (int row = kRows[kReels - 1] - 1; row >= 0; --row) ways(cellIndex(kReels - 1, row), -1);
        scatter();
        bonus();
        return m_count;
    }

private:
    /// Counts reel after reel from the anchor's reel, in `step` direction, until a reel without a match.
    void ways(int anchor, int step) {
        // m_used bars a cell as an anchor, not from being counted again. Two equal symbols on reel
        // 0 are both counted by the first run, so the second starts none; a run across all five
        // reels likewise is not paid again from the right.
        if (m_used[anchor]) return;
        m_used[anchor] = true;
        m_record = {};
        const int symbol = m_board[anchor];
        int reels = 0;
        int64_t product = 1;
        for (int reel = step > 0 ? 0 : kReels - 1; reel >= 0 && reel < kReels; reel += step) {
            int count = 0;
            for (int row = 0; row < kRows[reel]; ++row) {
                const int cell = cellIndex(reel, row);
                if (!matches(m_board[cell], symbol)) continue;
                m_record.singleLine[cell] = true;
                m_used[cell] = true;
                ++count;
            }
            if (count == 0) break;
            // On the default board the 1 on reel 0 meets one wild on reel 1, a 1 and a wild on
            // reel 2 and no match on reel 3: 1 × 1 × 2 = 2 ways over 3 reels.
            product *= count;
            ++reels;
        }
        if (reels < OddsData::kMinReels) return;
        m_record.score = m_bet * product * OddsData::iconBase[size_t(symbol)][size_t(reels - OddsData::kMinReels)];
        m_record.beShow = true;
        store();
    }

    void scatter() {
        m_record = {};
        int count = 0;
        for (int cell = 0; cell < kCells; ++cell)
            if (m_board[cell] == kScatter) {
                m_record.singleLine[cell] = true;
                ++count;
            }
        if (count < OddsData::kMinScatters) return;
        m_record.score = m_bet * OddsData::scatterBase[size_t(count - OddsData::kMinScatters)];
        m_record.beShow = true;
        store();
    }

    void bonus() {
        m_record = {};
        bool everyReel = true;
        for (int reel = 0; reel < kReels; ++reel) {
            bool found = false;
            for (int row = 0; row < kRows[reel]; ++row) {
                const int cell = cellIndex(reel, row);
                if (m_board[cell] != kBonus && m_board[cell] != kWild) continue;
                m_record.singleLine[cell] = true;
                found = true;
            }
            everyReel = everyReel && found;
        }
        if (!everyReel) return;
        // No score is set: the record only marks cells and, through isBonus, sends the machine to
        // the bonus game.
        m_record.beShow = true;
        m_record.isBonus = true;
        store();
    }

    void store() {
        if (m_count == static_cast<int>(m_pool.size())) m_pool.emplace_back();
        m_pool[size_t(m_count)] = m_record;
        ++m_count;
    }

    Board m_board{};
    std::array<bool, kCells> m_used{};
    int64_t m_bet;
    std::vector<LinesData>& m_pool;
    LinesData m_record;
    int m_count = 0;
};

}  // namespace

void LinesData::clear() {
    singleLine.fill(false);
    beShow = isBonus = tmpBeShow = false;
    score = 0;
}

int calculateScore(const Board& board, int64_t bet, std::vector<LinesData>& pool) {
    return Evaluation(board, bet, pool).run();
}

int64_t totalWin(const std::vector<LinesData>& pool, int count) {
    int64_t total = 0;
    for (int i = 0; i < count && i < static_cast<int>(pool.size()); ++i) total += pool[size_t(i)].win();
    return total;
}

// Applies the same test as Evaluation::bonus to a raw board and stops at the first reel without a
// bonus symbol or wild. The default board fails on reel 4, which holds 8, 1 and 7.
bool hasBonusPattern(const Board& board) {
    for (int reel = 0; reel < kReels; ++reel) {
        bool found = false;
        for (int row = 0; row < kRows[reel]; ++row) {
            const int symbol = shownSymbol(board[cellIndex(reel, row)]);
            found = found || symbol == kBonus || symbol == kWild;
        }
        if (!found) return false;
    }
    return true;
}

}  // namespace GameService005
