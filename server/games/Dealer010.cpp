#include "server/games/Dealer010.h"

#include <algorithm>
#include <array>

#include "games/010/rules/GameData.h"
#include "games/010/rules/Messages.h"
#include "games/010/rules/RoundData.h"

namespace server::games {

using namespace GameService010;

namespace {

// Weights of symbols 0 to 13 on each reel: low symbols common, the x5 wild and the treasure rare, fewer wilds on
// reel 0 (a wild there turns every line of its row into a search for a target). Over a million spins the machine
// returns about 95 %, free games about a tenth of it; they come once in some 120 spins, a big win once in 340.
constexpr std::array<int, kSymbols> kFirstReel{14, 14, 13, 12, 10, 9, 8, 7, 6, 1, 1, 1, 3, 2};
constexpr std::array<int, kSymbols> kOtherReels{14, 14, 13, 12, 10, 9, 8, 7, 6, 3, 2, 1, 3, 2};
constexpr std::array<std::array<int, kSymbols>, kColumns> kWeights{
    {kFirstReel, kOtherReels, kOtherReels, kOtherReels, kOtherReels}};

int draw(int reel, std::mt19937_64& random) {
    const auto& weights = kWeights[reel];
    int total = 0;
    for (int w : weights) total += w;
    int pick = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (int s = 0; s < kSymbols; ++s) {
        if (pick < weights[s]) return s;
        pick -= weights[s];
    }
    return 0;
}

int freeGamesOf(const Board& board) {
    return RoundData::evaluate(board, 0).m_FreeGameCount;
}

/// The bottom row of a board as the top symbol around three ×5 wilds: its line pays five of them at ×15, over 100
/// times the bet. The forced free games use the middle row, so both settings hold together.
Board withBigWin(Board board) {
    constexpr std::array<int, kColumns> kRow{kMaxPaying, kWildX5, kWildX5, kWildX5, kMaxPaying};
    for (int reel = 0; reel < kColumns; ++reel) board[cellIndex(reel, kRows - 1)] = kRow[reel];
    return board;
}

}  // namespace

Board Dealer010::board(std::mt19937_64& random, bool allowFreeGames) {
    Board b{};
    for (int reel = 0; reel < kColumns; ++reel)
        for (int row = 0; row < kRows; ++row) b[cellIndex(reel, row)] = draw(reel, random);
    if (allowFreeGames) return b;
    // Every scatter past the second becomes the lowest paying symbol.
    int scatters = 0;
    for (int reel = 0; reel < kColumns; ++reel)
        for (int row = 0; row < kRows; ++row)
            if (int& cell = b[cellIndex(reel, row)];
                cell == kFreeGameSymbol && ++scatters >= GameData::kFreeGameTrigger)
                cell = 0;
    return b;
}

std::vector<Board> Dealer010::freeBoards(int count, std::mt19937_64& random) {
    std::vector<Board> boards;
    int left = count;
    while (left > 0 && int(boards.size()) < kMaxFreeBoards) {
        Board b = board(random);
        const int more = freeGamesOf(b);
        if (more > 0 && int(boards.size()) + left + more > kMaxFreeBoards) b = board(random, false);
        left += freeGamesOf(b) - 1;
        boards.push_back(b);
    }
    return boards;
}

std::vector<uint8_t> Dealer010::login(std::mt19937_64& random) {
    return writeLogin(board(random, false));
}

Deal Dealer010::spin(int64_t bet, std::mt19937_64& random) {
    Board main = board(random);
    // The big win first: its row could cover scatters that had already won the free games.
    if (forced(Practice::BigWins)) main = withBigWin(main);
    if (forced(Practice::FreeGames) && freeGamesOf(main) == 0)
        // Three scatters on the middle row of reels 1 to 3, the rest as dealt.
        for (int reel = 1; reel <= 3; ++reel) main[cellIndex(reel, 1)] = kFreeGameSymbol;
    const int won = freeGamesOf(main);
    const std::vector<Board> free = won > 0 ? freeBoards(won, random) : std::vector<Board>{};
    const RoundData round(main, free, bet);
    const int64_t win = std::clamp<int64_t>(round.m_iTotalWin(), 0, UINT32_MAX);
    return Deal{writeBoards(main, free), static_cast<uint32_t>(win), 0, {}};
}

}  // namespace server::games
