#include "server/games/Dealer014.h"

#include <algorithm>

#include "games/014/rules/GameData.h"
#include "games/014/rules/Messages.h"

namespace server::games {

using namespace GameService014;

namespace {

// The weights of the wild, symbols 1 (pays most) to 8, the scatter and the bonus symbol, for every cell. With a
// bonus path laid in some 900 spins the machine returns about 95 % (the paths and scatters 94 %, the bonus games
// 1 %), a big win in some 900 spins.
constexpr std::array<int, MAX_ICONTYPE> kWeights{5, 6, 8, 9, 10, 11, 12, 14, 15, 6, 4};
// A bonus path is laid once in so many spins.
constexpr int kBonusPathOdds = 900;

int randomIn(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

}  // namespace

int Dealer014::symbol(std::mt19937_64& random, bool bonus) {
    return weightedPick(std::span(kWeights).first(size_t(bonus ? MAX_ICONTYPE : BONUS_TYPE)), random);
}

Board Dealer014::board(std::mt19937_64& random) {
    Board b{};
    for (int& cell : b) cell = symbol(random);
    return b;
}

std::array<int, BAR_COUNT> Dealer014::layPath(Board& board, int symbol, std::mt19937_64& random) {
    std::array<int, BAR_COUNT> cells{};
    int row = randomIn(random, 0, kRows[0] - 1);
    for (int reel = 0; reel < BAR_COUNT; ++reel) {
        cells[size_t(reel)] = cellOf(reel, row);
        board[size_t(cells[size_t(reel)])] = symbol;
        if (reel + 1 == BAR_COUNT) break;
        // Reels 0 and 1 touch every row of the next reel; the others the same row and the one below.
        row = reel < 2 ? randomIn(random, 0, kRows[size_t(reel + 1)] - 1) : row + randomIn(random, 0, 1);
    }
    return cells;
}

std::vector<uint8_t> Dealer014::login(std::mt19937_64& random) {
    // A first board that shows no win and no bonus.
    for (;;) {
        const Board b = board(random);
        if (!playable(b)) continue;
        LineCheck check;
        check.CheckData(MIN_BET, reelsOf(b));
        if (check.wins().empty()) return writeLogin(b);
    }
}

Deal Dealer014::spin(int64_t bet, std::mt19937_64& random) {
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    for (;;) {
        Board b = board(random);
        std::array<bool, MAX_UNIT> placed{};
        // A forced big win leaves no room for a bonus path of chance.
        const bool chance =
            !m_bonuses.empty() && !forced(Practice::BigWins) && randomIn(random, 1, kBonusPathOdds) == 1;
        if (forcedBonus || chance) {
            for (const int cell : layPath(b, BONUS_TYPE, random)) placed[size_t(cell)] = true;
        }
        if (forced(Practice::BigWins)) {
            // Symbol 2 over three reels (24 paths, 38.4 times the bet), symbol 1 over three (57.6 times) or symbol 3
            // over four (48 paths, 120 times): each tier of the big win in turn; beside a bonus path, symbol 1 over
            // four reels. The reels after them hold neither that symbol nor a wild.
            static constexpr std::array<std::pair<int, int>, 3> kRuns{{{2, 3}, {1, 3}, {3, 4}}};
            const auto [high, reels] = forcedBonus ? std::pair{1, 4} : kRuns[size_t(randomIn(random, 0, 2))];
            const int other = high == GameData::J ? GameData::Q : GameData::J;
            for (int cell = 0; cell < MAX_UNIT; ++cell) {
                int& shown = b[size_t(cell)];
                if (placed[size_t(cell)]) continue;
                if (reelOf(cell) < reels) {
                    shown = high;
                    placed[size_t(cell)] = true;
                } else if (shown == high || shown == WILD_TYPE) {
                    shown = other;
                }
            }
        }
        if (forced(Practice::Scatters)) {
            std::vector<int> cells;
            for (int cell = 0; cell < MAX_UNIT; ++cell)
                if (!placed[size_t(cell)] && b[size_t(cell)] != SCATTER_TYPE) cells.push_back(cell);
            std::shuffle(cells.begin(), cells.end(), random);
            const int wanted = randomIn(random, 3, 5);
            for (size_t i = 0; scatterCount(b) < wanted && i < cells.size(); ++i) b[size_t(cells[i])] = SCATTER_TYPE;
        }
        if (!playable(b)) continue;
        LineCheck check;
        check.CheckData(bet, reelsOf(b));
        // A bonus only where the server deals one.
        if (check.bonus() && m_bonuses.empty() && !forcedBonus) continue;
        Deal out{writeBoard(b), uint32_t(std::clamp<int64_t>(check.total(), 0, UINT32_MAX)), 0, {}};
        if (check.bonus()) m_bonuses.addToSpin(out, forcedBonus, bet, random);
        return out;
    }
}

}  // namespace server::games
