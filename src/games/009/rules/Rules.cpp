/*
 * Turns boards and multipliers into wins. evaluateRound finds the runs and the bonus of a single
 * board, pay prices a run, and evaluate gathers the rounds that count into a total capped at
 * INT32_MAX. roundsHold and explodingCells build on the same round entries, so the check of a
 * cascade and the cells it clears agree with what was paid.
 */
#include "games/009/rules/Rules.h"

#include <cmath>
#include <cstdint>

namespace GameService009 {

namespace {

/// A sum of pays that a corrupt result could push past 32 bits stops at the largest win.
int32_t addPay(int32_t total, double pay) {
    const double sum = double(total) + pay;
    return sum >= double(INT32_MAX) ? INT32_MAX : int32_t(sum);
}

}  // namespace

// The float product matters to the result: 0.02f lies just under 0.02, so 100 times it is about
// 1.99999996 in double and would truncate to 1, while single precision rounds it to 2 first.
float GameRule::pay(int symbol, int length, int64_t betTimesRate) {
    if (symbol < 0 || symbol >= int(m_fAryWinRule[0].size()) || length < 3 || length > 5) return 0;
    // Single precision throughout: the product as a float times the factor, truncated.
    const float product = float(betTimesRate);
    const float factor = m_fAryWinRule[size_t(length - 3)][size_t(symbol)];
    return float(int64_t(product * factor));
}

// Each head starts a run that goes inwards and on to the far side, and every matching cell
// multiplies the rate. With bet 100, symbol 3 and rate 2, two matches in the next column, one in
// the third and none in the fourth give length 3 and rate 2 × 2 × 1 = 4, so 400 × 0.05 pays 20.
WinData LineCheck::evaluateRound(int32_t bet, const Board& board, const Rates& rates) {
    WinData round;
    for (int column = 1; column <= 3; ++column)
        for (int cell : kColumnCells[size_t(column)])
            if (cell >= 0 && board[size_t(cell)] == kBonus) round.m_listAryiBonusUnit.push_back(cell);
    round.m_bBonus = int(round.m_listAryiBonusUnit.size()) >= kBonusCount;
    for (int h = 0; h < kHeads; ++h) {
        const int head = GameRule::m_LineHead[size_t(h)];
        const int symbol = board[size_t(head)];
        int64_t rate = rates[size_t(h)];
        SingleWinData win{symbol, {head}, 0};
        const bool left = h < kHeads / 2;
        int length = 1;
        for (int step = 1; step < kColumns; ++step) {
            // Heads 0 to 3 walk columns 1, 2, 3, 4; heads 4 to 7 walk 3, 2, 1, 0.
            const int column = left ? step : kColumns - 1 - step;
            int matched = 0;
            for (int cell : kColumnCells[size_t(column)]) {
                if (cell < 0 || board[size_t(cell)] != symbol) continue;
                win.m_listAryiWinUnit.push_back(cell);
                ++matched;
            }
            if (matched == 0) break;
            rate *= matched;
            ++length;
        }
        // A run that ends in the first or second column over pays nothing, nor does a multiplier of 0; a symbol
        // without a pay factor (the bonus symbol, or one out of range) pays nothing either.
        if (length < 3 || rate == 0 || symbol < 0 || symbol >= kBonus) continue;
        win.m_fWinScore = GameRule::pay(symbol, length, int64_t(bet) * rate);
        round.iWinScore = addPay(round.iWinScore, std::trunc(double(win.m_fWinScore)));
        round.m_listSingleWinData.push_back(std::move(win));
    }
    return round;
}

// Rounds that do not count leave no entry, so an index into m_listWinData equals the round's index
// only while no earlier round was skipped, as roundsHold ensures.
std::shared_ptr<AllWinData> LineCheck::evaluate(int32_t bet, const ResultData& result) {
    const size_t rounds = result.m_listAryiIconData.size();
    if (rounds == 0 || result.m_listAryiRateData.size() != rounds) return nullptr;
    auto all = std::make_shared<AllWinData>();
    all->m_ResultData = result;
    for (size_t r = 0; r < rounds; ++r) {
        WinData round = evaluateRound(bet, result.m_listAryiIconData[r], result.m_listAryiRateData[r]);
        if (!counts(round)) continue;
        all->AllWinScore = addPay(all->AllWinScore, round.iWinScore);
        all->m_listWinData.push_back(std::move(round));
    }
    if (all->m_listWinData.empty()) return nullptr;
    return all;
}

void LineCheck::CheckData(int32_t bet, const ResultData& result, const ActionCallBack& callback) {
    auto wins = evaluate(bet, result);
    if (callback) callback(std::move(wins));
}

bool roundsHold(int32_t bet, const ResultData& result) {
    const size_t rounds = result.m_listAryiIconData.size();
    if (rounds == 0 || result.m_listAryiRateData.size() != rounds) return false;
    for (size_t r = 0; r < rounds; ++r) {
        const bool wins =
            counts(LineCheck::evaluateRound(bet, result.m_listAryiIconData[r], result.m_listAryiRateData[r]));
        // For three rounds the expected pattern is win, win, no win; a single round must not win.
        if (wins != (r + 1 < rounds)) return false;
    }
    return true;
}

std::array<bool, kCells> explodingCells(const WinData& round) {
    std::array<bool, kCells> out{};
    for (const SingleWinData& win : round.m_listSingleWinData)
        for (int cell : win.m_listAryiWinUnit)
            if (cell >= 0 && cell < kCells) out[size_t(cell)] = true;
    // One or two bonus symbols are listed in the entry as well, but stay on the board unless the
    // bonus is called.
    if (round.m_bBonus)
        for (int cell : round.m_listAryiBonusUnit) out[size_t(cell)] = true;
    return out;
}

}  // namespace GameService009
