/*
 * Evaluates a board: checkAll looks for a whole-board prize, checkLine then judges each of the
 * nine lines from both ends, and both add records to one WinData. evaluate runs them in that
 * order, so a prize record comes first, and sums the pay. A board without a record gives a null
 * pointer, not an empty result. Nothing is kept between calls.
 */
#include "games/032/rules/Rules.h"

namespace GameService032 {

int32_t GameRule::pay(float rate, int32_t bet) {
    const float product = static_cast<float>(bet) * rate;
    // A rate of 5 at a bet of 900 pays 500; a rate of 1 at 100 is 11.1 and pays 11.
    return static_cast<int32_t>(product / 9.0f);
}

int32_t GameRule::getScore(int symbol, int k, int32_t bet) {
    if (symbol < 0 || symbol >= kSymbols || k < 2 || k > 4) return 0;
    // The rows start at three of a kind, so k = 2 reads row 0.
    return pay(m_fAryWinRule[size_t(k - 2)][size_t(symbol)], bet);
}

int32_t GameRule::getScoreAll(int group, int32_t bet) {
    if (group < 1 || group > 2) return 0;
    return pay(m_fAryWinAllRule[size_t(group)], bet);
}

namespace {

/// Whole board of one group with its three symbols all present.
void checkAll(const Board& board, int32_t bet, WinData& win) {
    int count[3] = {0, 0, 0};
    bool seen[kSymbols] = {};
    SingleWinData record;
    for (int cell = 0; cell < kCells; ++cell) {
        const int s = board[size_t(cell)];
        const int group = s >= 6 && s <= 8 ? 2 : s >= 3 && s <= 5 ? 1 : 0;
        if (!group) continue;
        seen[s] = true;
        ++count[group];
        record.m_listAryiWinUnit.push_back(cell);
    }
    for (int group : {1, 2}) {
        const int first = group == 1 ? 3 : 6;
        if (count[group] == kCells && seen[first] && seen[first + 1] && seen[first + 2]) {
            // Added to the total directly; the record's own score stays 0, so the sum in evaluate
            // does not count the prize twice.
            win.iWinScore += GameRule::getScoreAll(group, bet);
            record.m_iLine = 0;
            win.m_listSingleWinData.push_back(std::move(record));
            return;
        }
    }
}

/// The run from one end of a line: the index of its last cell counted from that end, and its symbol.
struct Run {
    int k = 0;
    int symbol = 0;
};
Run run(const std::array<int, kReels>& s) {
    Run r{0, s[0]};
    for (int i = 1; i < kReels; ++i) {
        if (s[size_t(i)] == kWild || s[size_t(i)] == r.symbol) {
            r.k = i;
        } else if (r.symbol == kWild) {
            // Leading wilds take on the first other symbol: 0 0 5 5 2 ends with k = 3 and symbol
            // 5. The symbol stays wild only when all five are wild.
            r.symbol = s[size_t(i)];
            r.k = i;
        } else {
            break;
        }
    }
    return r;
}

void checkLine(const Board& board, int line, int32_t bet, WinData& win) {
    const auto& cells = GameRule::m_LineRule[size_t(line)];
    std::array<int, kReels> s{}, reversed{};
    for (int i = 0; i < kReels; ++i) s[size_t(i)] = board[size_t(cells[size_t(i)])];
    for (int i = 0; i < kReels; ++i) reversed[size_t(i)] = s[size_t(kReels - 1 - i)];

    SingleWinData record;
    const Run left = run(s);
    if (left.k >= 2) {
        for (int i = 0; i <= left.k; ++i) record.m_listAryiWinUnit.push_back(cells[size_t(i)]);
        record.m_iWinScore += GameRule::getScore(left.symbol, left.k, bet);
        record.m_iLine = line;
        record.m_bLeft = true;
    }
    int fromLeft = 0, fromRight = 0;
    while (fromLeft < kReels && s[size_t(fromLeft)] == kWild) ++fromLeft;
    while (fromRight < kReels && reversed[size_t(fromRight)] == kWild) ++fromRight;
    // The bonus needs no record of its own: three wilds at an end make a run of at least four
    // cells there, so the line has a win record too.
    if (fromLeft >= 3 || fromRight >= 3) win.m_bBonus = true;
    // A five-cell run is not paid again from the right, but a shorter one may be joined by a
    // second: 3 3 0 4 4 pays three 3s and three 4s, the wild serving both.
    if (left.k <= 3) {
        const Run right = run(reversed);
        if (right.k >= 2) {
            for (int i = 0; i <= right.k; ++i) record.m_listAryiWinUnit.push_back(cells[size_t(kReels - 1 - i)]);
            record.m_iWinScore += GameRule::getScore(right.symbol, right.k, bet);
            record.m_iLine = line;
            record.m_bRight = true;
        }
    }
    if (record.m_listAryiWinUnit.empty()) return;
    if (record.m_bLeft) win.m_list_iLine.push_back(line);
    if (record.m_bRight) win.m_list_iLine.push_back(line + kLines);
    win.m_listSingleWinData.push_back(std::move(record));
}

}  // namespace

std::shared_ptr<AllWinData> LineCheck::evaluate(int32_t bet, const Board& board) {
    auto all = std::make_shared<AllWinData>();
    all->m_ResultData.m_iAryiIconData = board;
    WinData& win = all->m_WinData;
    checkAll(board, bet, win);
    for (int line = 0; line < kLines; ++line) checkLine(board, line, bet, win);
    for (const SingleWinData& record : win.m_listSingleWinData) win.iWinScore += record.m_iWinScore;
    all->AllWinScore = win.iWinScore;
    if (win.m_listSingleWinData.empty()) return nullptr;
    return all;
}

void LineCheck::CheckData(int32_t bet, const ResultData& result, const ActionCallBack& callback) {
    auto wins = evaluate(bet, result.m_iAryiIconData);
    if (callback) callback(std::move(wins));
}

}  // namespace GameService032
