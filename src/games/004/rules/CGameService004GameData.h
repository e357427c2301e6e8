#pragma once
#include <array>
#include <cstdint>

#include "games/004/rules/Symbols.h"

namespace GameService004 {

/// What one result is evaluated from: the board, the line codes the server chose, the bet and the odds tables.
/// Odds are whole multiples: of the line bet for line codes, of the bet for the board prizes and the sevens.
class CGameService004GameData {
public:
    static constexpr int LINE_NUM = kLines;
    static constexpr int UNITS_NUM = kCells;
    static constexpr int ALL_FRUIT_ODDS = 15;
    static constexpr int ALL_BAR_ODDS = 40;
    static constexpr int ALL_7_ODDS = 200;

    /// By line code 0 to 15: 1 to 10 three of that symbol, 11 a bonus line (paid by the bonus game), 12 and 13 one
    /// and two leading cherries, 14 and 15 the server's mixed lines.
    static constexpr std::array<int, 16> m_iAryLineRewardOdds = {0,   10,  14,  16, 18, 20, 30, 50,
                                                                 100, 200, 300, 0,  2,  5,  10, 50};
    /// Nine equal symbols, by symbol 0 to 11.
    static constexpr std::array<int, 12> m_iAryAllRewardOdds = {0, 40, 50, 60, 70, 80, 80, 100, 200, 500, 700, 0};
    /// By the count of sevens anywhere on the board: both colours, red alone, blue alone.
    static constexpr std::array<int, 9> m_iAry7RewardOdds = {0, 0, 1, 2, 5, 10, 20, 40, 60};
    static constexpr std::array<int, 9> m_iAryRed7RewardOdds = {0, 0, 2, 4, 8, 20, 50, 100, 150};
    static constexpr std::array<int, 9> m_iAryBlue7RewardOdds = {0, 0, 3, 6, 12, 30, 70, 140, 200};

    Board m_iArySpinData{};
    LineCodes m_iAryLineRewardState{};
    /// The bet the rules use (the spin's bet rounded down to a multiple of 80) and an eighth of it.
    int32_t m_iBet = 0;
    int32_t m_iLineBet = 0;

    /// Bets are counted in whole units of 80, ten a line.
    static constexpr int32_t BET_UNIT = 80;
    /// The bet the rules use for a spin's bet: rounded down to a multiple of 80 (0 below 80).
    static int32_t rulesBet(int64_t bet) { return bet <= 0 ? 0 : static_cast<int32_t>(bet / BET_UNIT * BET_UNIT); }
    /// The game data of a result at a spin's bet.
    static CGameService004GameData of(const Board& board, const LineCodes& codes, int64_t bet) {
        CGameService004GameData data;
        data.m_iArySpinData = board;
        data.m_iAryLineRewardState = codes;
        data.setBet(rulesBet(bet));
        return data;
    }

    /// Takes a rules' bet as it is; the line bet is an eighth of it.
    void setBet(int32_t bet) {
        m_iBet = bet;
        m_iLineBet = bet >> 3;
    }
};

}  // namespace GameService004
