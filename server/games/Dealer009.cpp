#include "server/games/Dealer009.h"

#include <algorithm>

#include "games/009/rules/Messages.h"

namespace server::games {

using namespace GameService009;

namespace {

// How often each symbol falls into a cell: 0 (the lowest pay) to 6 (the highest), then the bonus symbol, which falls
// only in the middle columns. With these and the multipliers below the machine returns about 95.8 % over a million
// spins (3.6 % of it from bonus games, one in 220 spins).
constexpr std::array<int, kSymbols> kWeights{20, 20, 20, 20, 20, 20, 20, 3};
// A round's multiplier for a head: mostly 1, now and then more (1 to 99).
constexpr std::array<std::pair<int, int>, 6> kRates{{{1, 915}, {2, 53}, {3, 17}, {5, 9}, {10, 4}, {25, 2}}};

int randomIn(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool middle(int cell) {
    return cell >= 4 && cell <= 14;
}

int symbolFor(int cell, bool bonusAllowed, std::mt19937_64& random) {
    const int kinds = bonusAllowed && middle(cell) ? kSymbols : kBonus;  // never the bonus symbol on a head
    int total = 0;
    for (int s = 0; s < kinds; ++s) total += kWeights[size_t(s)];
    int pick = randomIn(random, 0, total - 1);
    for (int s = 0; s < kinds; ++s) {
        if (pick < kWeights[size_t(s)]) return s;
        pick -= kWeights[size_t(s)];
    }
    return 0;
}

Rates ratesFor(std::mt19937_64& random) {
    int total = 0;
    for (const auto& [rate, weight] : kRates) total += weight;
    Rates rates{};
    for (int& r : rates) {
        int pick = randomIn(random, 0, total - 1);
        for (const auto& [rate, weight] : kRates) {
            if (pick < weight) {
                r = rate;
                break;
            }
            pick -= weight;
        }
    }
    return rates;
}

}  // namespace

std::vector<uint8_t> Dealer009::login(std::mt19937_64& random) {
    Board board{};
    for (int cell = 0; cell < kCells; ++cell) board[size_t(cell)] = symbolFor(cell, false, random);
    return writeLogin(board);
}

ResultData Dealer009::rounds(int64_t bet, std::mt19937_64& random, Deal& deal) const {
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    // Three bonus symbols call a bonus game only where one can be dealt, and once a spin.
    bool bonusAllowed = !m_bonuses.empty() || forcedBonus.has_value();
    ResultData result;
    Board board{};
    for (int cell = 0; cell < kCells; ++cell) board[size_t(cell)] = symbolFor(cell, bonusAllowed, random);
    Rates rates = ratesFor(random);
    if (forced(Practice::BigWins)) {
        // Symbol 6 over the three left columns, 10, 15 or 30 times on each left head: at least 38, 57 or 115 bets,
        // so that each tier of the big win comes up.
        constexpr std::array<int, 3> kTierRates{10, 15, 30};
        const int rate = kTierRates[size_t(randomIn(random, 0, int(kTierRates.size()) - 1))];
        for (int cell = 0; cell <= 10; ++cell) board[size_t(cell)] = 6;
        for (int h = 0; h < kHeads / 2; ++h) rates[size_t(h)] = rate;
    }
    if (forcedBonus) {
        for (int cell = 4; cell <= 14; ++cell)
            if (board[size_t(cell)] == kBonus) board[size_t(cell)] = 0;
        // Beside a forced big win the charges stand in the fourth column, clear of its run.
        const std::array<int, 3> charges =
            forced(Practice::BigWins) ? std::array<int, 3>{12, 13, 14} : std::array<int, 3>{5, 9, 13};
        for (int cell : charges) board[size_t(cell)] = kBonus;
    }
    for (int round = 0;; ++round) {
        const WinData win = LineCheck::evaluateRound(int32_t(bet), board, rates);
        if (!counts(win)) {
            result.m_listAryiIconData.push_back(board);
            result.m_listAryiRateData.push_back(rates);
            break;
        }
        result.m_listAryiIconData.push_back(board);
        result.m_listAryiRateData.push_back(rates);
        if (win.m_bBonus) {
            m_bonuses.addToSpin(deal, forcedBonus, bet, random);
            bonusAllowed = false;
        }
        const auto exploding = explodingCells(win);
        Board next = board;
        Rates nextRates = ratesFor(random);
        // The run's last round wins nothing: its new cells fall again until they win nothing.
        const bool last = round + 2 >= kMaxRounds;
        for (int attempt = 0;; ++attempt) {
            for (int cell = 0; cell < kCells; ++cell)
                if (exploding[size_t(cell)]) next[size_t(cell)] = symbolFor(cell, bonusAllowed && !last, random);
            if (!last || !counts(LineCheck::evaluateRound(int32_t(bet), next, nextRates)) || attempt > 1000) break;
            if (attempt > 100) nextRates.fill(1);
        }
        board = next;
        rates = nextRates;
    }
    result.DataCount = int(result.m_listAryiIconData.size());
    return result;
}

Deal Dealer009::spin(int64_t bet, std::mt19937_64& random) {
    Deal deal;
    const ResultData result = rounds(bet, random, deal);
    const auto wins = LineCheck::evaluate(int32_t(bet), result);
    deal.win = wins ? uint32_t(std::max(wins->AllWinScore, 0)) : 0u;
    for (int r = 0; r < result.DataCount; ++r) {
        const auto bytes = encodeRound(result.m_listAryiIconData[size_t(r)], result.m_listAryiRateData[size_t(r)]);
        deal.board.insert(deal.board.end(), bytes.begin(), bytes.end());
    }
    return deal;
}

}  // namespace server::games
