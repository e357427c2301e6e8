/*
 * Deals a spin as a list of rounds: the base round first, then one for each free game it wins.
 * Each round is a board and, when that board shows a 9, a second board with the holding cells
 * kept. The finished list is written to bytes, and the win is evaluated from those bytes read
 * back, so it belongs to exactly what is sent.
 */
#include "server/games/Dealer017.h"

#include <algorithm>
#include <numeric>

namespace server::games {

using namespace GameService017;

namespace {

using Weights = std::array<int, kSymbols>;
// The weights of symbols 0 to 9 (6 pays most; 7, 8 and 9 are the specials) on the spin's board and its respin, and
// on the six free cells of a free game and of its respin. The specials carry most of the return.
constexpr Weights kBase{30, 28, 26, 22, 18, 12, 8, 10, 11, 4};
constexpr Weights kFree{30, 28, 26, 22, 18, 12, 8, 8, 5, 2};
// The last weight is 0, so a free game's respin never draws another 9.
constexpr Weights kFreeRespin{30, 28, 26, 22, 18, 12, 8, 8, 5, 0};
/// A forced big win shows at least this many specials: 50 times the bet.
constexpr int kBigWinSpecials = 7;

int randomIn(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Subtracts weights until the pick falls below zero. With kBase the total is 169: a pick of 60
// leaves 30, then 2, then -24, which gives symbol 2.
int draw(const Weights& weights, std::mt19937_64& random) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    int pick = randomIn(random, 0, total - 1);
    for (int s = 0; s < kSymbols; ++s) {
        pick -= weights[size_t(s)];
        if (pick < 0) return s;
    }
    return kSymbols - 1;
}

bool held(int symbol) {
    return symbol == kSeven || symbol == kEight || symbol == kRespinSymbol || symbol == kLockedSeven;
}

/// A game's round from its first board: when a 9 shows, the cells that do not hold are drawn again.
Round playRound(const Board& board, const Weights& respin, std::mt19937_64& random) {
    Round round{board};
    if (std::find(board.begin(), board.end(), kRespinSymbol) == board.end()) return round;
    round.respun = true;
    // One respin is all a round carries: a 9 drawn here on the base board starts no further one.
    for (int cell = 0; cell < kCells; ++cell)
        round.after[size_t(cell)] = held(board[size_t(cell)]) ? board[size_t(cell)] : draw(respin, random);
    return round;
}

}  // namespace

std::vector<uint8_t> Dealer017::login(std::mt19937_64& random) {
    Board b{};
    // Each cell is drawn until it is not a 9, so the login board never shows a respin due.
    for (int& cell : b) do
            cell = draw(kBase, random);
        while (cell == kRespinSymbol);
    return writeLogin(b);
}

Board Dealer017::firstBoard(std::mt19937_64& random) const {
    Board b{};
    for (int& cell : b) cell = draw(kBase, random);
    const bool freeGames = forced(Practice::FreeGames).has_value();
    const bool respins = forced(Practice::Respins).has_value();
    const bool bigWin = forced(Practice::BigWins).has_value();
    if (forced(Practice::BoardPrizes) && !freeGames && !respins) {
        b.fill(bigWin ? randomIn(random, 3, kLastOrdinary) : randomIn(random, 0, kLastOrdinary));
        return b;
    }
    std::array<bool, kCells> placed{};
    if (freeGames) {
        for (const int cell : GameRule::m_LineRule[size_t(randomIn(random, 0, kLines - 1))]) {
            b[size_t(cell)] = kEight;
            placed[size_t(cell)] = true;
        }
    }
    std::vector<int> open;
    for (int cell = 0; cell < kCells; ++cell)
        if (!placed[size_t(cell)]) open.push_back(cell);
    std::shuffle(open.begin(), open.end(), random);
    if (respins) {
        b[size_t(open.back())] = kRespinSymbol;
        open.pop_back();
    }
    if (bigWin) {
        // Specials already on the board count, whether forced or drawn. A line of 8s and a 9 make
        // four, so at least three more are needed. They all hold, so a respin cannot lower the
        // count.
        int specials = int(std::count_if(b.begin(), b.end(), held));
        for (const int cell : open) {
            if (specials >= kBigWinSpecials) break;
            if (held(b[size_t(cell)])) continue;
            b[size_t(cell)] = kSeven;
            ++specials;
        }
    }
    return b;
}

Deal Dealer017::spin(int64_t bet, std::mt19937_64& random) {
    std::vector<Round> rounds{playRound(firstBoard(random), kBase, random)};
    const Round& base = rounds.front();
    // The count is fixed here, so 8s in a free game add no games. The reference base must not be
    // used once the loop runs, as push_back may move the rounds.
    const int freeGames = freeGamesWon(base.respun ? base.after : base.board);
    for (int game = 0; game < freeGames; ++game) {
        Board b{};
        for (int cell = 0; cell < kCells; ++cell) b[size_t(cell)] = draw(kFree, random);
        // Laid over the drawn cells; held keeps these sevens through the respin.
        for (const int cell : kCentreLine) b[size_t(cell)] = kLockedSeven;
        rounds.push_back(playRound(b, kFreeRespin, random));
    }
    const auto bytes = writeRounds(rounds);
    ResultData read;
    readRecords(bytes, 0, read);
    const auto wins = LineCheck::evaluate(int32_t(bet), read);
    return Deal{bytes, wins ? uint32_t(std::max(wins->AllWinScore, 0)) : 0u, 0, {}};
}

}  // namespace server::games
