#include "server/games/Dealer006.h"

#include <algorithm>
#include <numeric>

#include "games/006/rules/LineCheck.h"
#include "games/006/rules/Messages.h"

namespace server::games {

using namespace GameService006;

namespace {

// The weights of symbols 0 to 9 (0 pays most, 7 least, 8 the scatter, 9 the bonus). The bonus symbol's weight sets
// how often a line starts with three of them; with every bonus game dealt the machine returns about 96 % (a bonus in
// some 1,250 spins, a big win in 950).
constexpr std::array<int, GameRule::ICON_TYPE> kWeights{3, 4, 6, 8, 11, 16, 22, 30, 5, 5};

int randomIn(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

/// The lines that start with three bonus symbols or more lose the third: it becomes the lowest paying symbol.
void breakBonusLines(Board& board) {
    for (const auto& line : GameRule::m_LineRule)
        if (board[size_t(line[0])] == kBonus && board[size_t(line[1])] == kBonus && board[size_t(line[2])] == kBonus)
            board[size_t(line[2])] = 7;
}

}  // namespace

int Dealer006::symbol(std::mt19937_64& random) {
    static const int total = std::accumulate(kWeights.begin(), kWeights.end(), 0);
    int pick = randomIn(random, 0, total - 1);
    for (int s = 0; s < GameRule::ICON_TYPE; ++s) {
        pick -= kWeights[size_t(s)];
        if (pick < 0) return s;
    }
    return GameRule::ICON_TYPE - 1;
}

std::vector<uint8_t> Dealer006::login(std::mt19937_64& random) {
    // The first board pays nothing and starts nothing.
    for (;;) {
        Board board{};
        for (int& cell : board) cell = symbol(random);
        LineCheck check;
        check.CheckData(board, GameRule::MIN_BET);
        if (check.records().empty()) return writeLogin(board);
    }
}

Deal Dealer006::spin(int64_t bet, std::mt19937_64& random) {
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    Board board{};
    for (int& cell : board) cell = symbol(random);
    std::array<bool, kCells> placed{};
    if (forced(Practice::BigWins)) {
        // Four 0s (33 times the bet), five 3s (55 times) or five 0s (111 times): each big-win tier in turn.
        static constexpr std::array<std::pair<int, int>, 3> kBigRuns{{{0, 4}, {3, 5}, {0, 5}}};
        const auto [high, run] = kBigRuns[size_t(randomIn(random, 0, 2))];
        for (int cell = 0; cell < kColumns; ++cell) {
            board[size_t(cell)] = cell < run ? high : 7 - high % 2;
            placed[size_t(cell)] = true;
        }
    }
    if (forcedBonus)
        for (const int cell : {5, 6, 7}) {
            board[size_t(cell)] = kBonus;
            placed[size_t(cell)] = true;
        }
    if (forced(Practice::Scatters)) {
        for (int& cell : board)
            if (cell == kScatter) cell = 6;
        std::vector<int> free;
        for (int cell = 0; cell < kCells; ++cell)
            if (!placed[size_t(cell)]) free.push_back(cell);
        std::shuffle(free.begin(), free.end(), random);
        const int scatters = std::min<int>(int(free.size()), randomIn(random, 3, 5));
        for (int i = 0; i < scatters; ++i) board[size_t(free[size_t(i)])] = kScatter;
    }
    if (m_bonuses.empty() && !forcedBonus) breakBonusLines(board);

    LineCheck check;
    check.CheckData(board, int32_t(bet));
    const auto bytes = encodeBoard(board);
    const int64_t win = std::clamp<int64_t>(check.totalScore(), 0, UINT32_MAX);
    Deal deal{{bytes.begin(), bytes.end()}, uint32_t(win), 0, {}};
    if (check.bonus()) m_bonuses.addToSpin(deal, forcedBonus, bet, random);
    return deal;
}

}  // namespace server::games
