/*
 * Scores boards and derives what the show needs from them. checkBoard judges one board, evaluate
 * runs it over a whole result, applies the multipliers and sums the scores, and CheckData hands
 * that outcome to a callback. preReportOf and wildPictureOf stand apart and depend only on their
 * arguments.
 */
#include "games/033/rules/Rules.h"

#include <algorithm>

namespace GameService033 {

namespace {

bool anyOf(const Board& board, std::initializer_list<int> values) {
    return std::any_of(board.begin(), board.end(),
                       [&](int c) { return std::find(values.begin(), values.end(), c) != values.end(); });
}

bool oneOf(int cell, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), cell) != values.end();
}

/// Three of a kind with wilds and bulls standing in: the running symbol, 0 when the line fails. A run that stays
/// the bull (or holds a value out of range) has no pay column: it is no three of a kind, and the other
/// combinations are tried.
int threeOfAKind(const Board& b) {
    int s = b[0];
    for (int i = 1; i < kCells; ++i) {
        const int x = b[size_t(i)];
        if (x == s || x == kBull || x == kWild) continue;
        // A leading wild or bull takes on the first real symbol after it: wild, 4, bull runs as 4.
        if (s == kWild || s == kBull) {
            s = x;
            continue;
        }
        return 0;
    }
    return s >= 1 && s <= int(GameRule::m_fAryWinRule.size()) ? s : 0;
}

}  // namespace

int32_t GameRule::getScore(int symbol, int32_t bet) {
    // A running symbol that stays the bull (or any value without a column) pays nothing.
    if (symbol < 1 || symbol > int(m_fAryWinRule.size())) return 0;
    // Symbol 1 uses the first column, and the cast drops any fraction of the product.
    return int32_t(m_fAryWinRule[size_t(symbol - 1)] * float(bet));
}

SingleWinData LineCheck::checkBoard(const Board& b, int32_t bet, EWINSTATE* state) {
    SingleWinData single;
    EWINSTATE found = EWINSTATE::NONE;
    // One cell above kHighestCode is enough to leave the whole board without a win, bull or
    // respin.
    const bool noSymbol = std::any_of(b.begin(), b.end(), [](int c) { return c > kHighestCode; });
    if (!noSymbol && b[1] == kBull) {
        single.m_bBull = true;
        single.m_bRespin = b[2] == kWild;
    }
    if (!noSymbol) {
        int32_t score = 0;
        // The combinations are tried in this order and the first match alone pays, so three of a
        // kind goes before the mixed ones.
        if (const int s = threeOfAKind(b); s != 0) {
            found = EWINSTATE::THREE;
            score = GameRule::getScore(s, bet);
            single.m_bBigWin = s == 1 || s == 2 || s == 3;
        } else if (oneOf(b[0], {1, 2, 3}) && oneOf(b[1], {1, 2, 3, 7}) && oneOf(b[2], {1, 2, 3, 7}) &&
                   anyOf(b, {2, 3})) {
            // For example 1, 2, 3: no three of a kind, but each cell is in its set and a 2 or 3 is
            // present.
            found = EWINSTATE::ALL_7;
            score = bet * GameRule::ALL_SEVEN_RATE;
        } else if (anyOf(b, {3}) && oneOf(b[0], {1, 3, 4, 5, 6}) && !oneOf(b[1], {0, 2}) && !oneOf(b[2], {0, 2})) {
            // For example 1, 4, 3: the 4 fails the test above, and the 3 matches here. 4, 2, 3
            // pays nothing, since a middle 2 fails this test and the next.
            found = EWINSTATE::BAR_1237;
            score = int32_t(float(bet) * GameRule::BAR_1237_RATE);
        } else if (oneOf(b[0], {1, 4, 5, 6}) && oneOf(b[1], {1, 4, 5, 6, 7}) && oneOf(b[2], {1, 4, 5, 6, 7})) {
            found = EWINSTATE::BAR_123;
            score = bet * GameRule::BAR_123_RATE;
        }
        if (found != EWINSTATE::NONE) {
            single.m_bWin = true;
            single.WinScore += score;
        }
    }
    if (state) *state = found;
    return single;
}

// Returns null when there are no boards or when a lone board does not win, so callers must test
// the result.
std::shared_ptr<AllWinData> LineCheck::evaluate(int32_t bet, const ResultData& result) {
    if (result.m_iListAryIconData.empty()) return nullptr;
    auto all = std::make_shared<AllWinData>();
    all->m_ResultData = result;
    const int boards = int(result.m_iListAryIconData.size());
    for (int i = 0; i < boards; ++i) {
        SingleWinData single = checkBoard(result.m_iListAryIconData[size_t(i)], bet);
        single.m_iRate = size_t(i) < result.m_iListRate.size() ? result.m_iListRate[size_t(i)] : 0;
        // Losing boards stay listed when there are free spins, which keeps list positions equal to
        // board numbers.
        if (boards == 1 && !single.m_bWin) continue;
        // Multiplied before it is added, so each listed score is the one counted up and
        // AllWinScore is their sum.
        single.WinScore *= multiplierOf(i, boards, single.m_iRate);
        all->AllWinScore += single.WinScore;
        all->m_WinData.m_listSingleWinData.push_back(single);
    }
    if (all->m_WinData.m_listSingleWinData.empty()) return nullptr;
    return all;
}

void LineCheck::CheckData(int32_t bet, const ResultData& result, const ActionCallBack& callback) {
    auto wins = evaluate(bet, result);
    if (callback) callback(std::move(wins));
}

// Reads the left and middle cells only. The pairs 1 then 2, 2 then 1 and 3 then 1 qualify, while 2
// then 3 and 3 then 2 do not.
bool preReportOf(const Board& b) {
    const int a = b[0], m = b[1];
    return (a != 0 && m == kBull) || (a == 1 && oneOf(m, {1, 2, 3})) || (a == 2 && oneOf(m, {1, 2})) ||
           (a == 3 && oneOf(m, {1, 3}));
}

// Rates 5, 7 and 10 give pictures 7, 8 and 9; any other rate, such as the 1 of a board without a
// respin, gives 0.
int wildPictureOf(int rate) {
    switch (rate) {
        case 5:
            return 7;
        case 7:
            return 8;
        case 10:
            return 9;
        default:
            return 0;
    }
}

}  // namespace GameService033
