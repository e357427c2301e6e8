/*
 * Deals a spin as a base round plus the free games it wins, each a board with the symbols its
 * respins use up. Forced settings are written onto the drawn base board first, then the respins
 * are played out, and only then are the free games counted, since that count reads both. A round
 * that needs too many respin symbols throws the whole spin away and dealing starts over. The win
 * is evaluated from the same rounds that are written out.
 */
#include "server/games/Dealer012.h"

#include <algorithm>
#include <numeric>

namespace server::games {

using namespace GameService012;

namespace {

// The weights of symbols 0 to 9 (0 pays most, 8 the wild, 9 the scatter) for every cell and respin symbol.
constexpr std::array<int, kSymbols> kWeights{16, 24, 36, 48, 56, 64, 72, 82, 23, 16};

int randomIn(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

}  // namespace

int Dealer012::symbol(std::mt19937_64& random) {
    // The weights add up to 437, so the pick runs from 0 to 436. A pick of 20 leaves 4 after
    // symbol 0 and drops below zero at symbol 1, which is returned.
    static const int total = std::accumulate(kWeights.begin(), kWeights.end(), 0);
    int pick = randomIn(random, 0, total - 1);
    for (int s = 0; s < kSymbols; ++s) {
        pick -= kWeights[size_t(s)];
        if (pick < 0) return s;
    }
    return kSymbols - 1;
}

// Works on a copy, so `round.board` stays the board before any respin. After false,
// `round.respins` is incomplete and the round must be dropped.
bool Dealer012::dealRound(Round& round, bool baseGame, std::mt19937_64& random) {
    round.respins.clear();
    Board board = round.board;
    size_t previous = 0, pointer = 0;
    for (;;) {
        const std::vector<int> winning = LineCheck::winningCells(board, baseGame);
        // Respins go on only while the count of winning cells grows: 3 then 5 continues, a second
        // 5 ends the round.
        if (winning.empty() || previous >= winning.size()) return true;
        previous = winning.size();
        const int draws = LineCheck::cellsToRespin(winning);
        // Checked before drawing, so the list never passes the limit.
        if (int(round.respins.size()) + draws > kMostRespinSymbols) return false;
        for (int i = 0; i < draws; ++i) round.respins.push_back(symbol(random));
        board = LineCheck::nextBoard(board, winning, round.respins, pointer);
    }
}

std::vector<uint8_t> Dealer012::login(std::mt19937_64& random) {
    // No scatter on the first board: it starts nothing.
    Board b{};
    for (int& cell : b) do
            cell = symbol(random);
        while (cell == kScatter);
    return writeLogin(b);
}

Deal Dealer012::spin(int64_t bet, std::mt19937_64& random) {
    for (;;) {
        Round base;
        for (int& cell : base.board) cell = symbol(random);
        std::array<bool, kCells> placed{};
        if (forced(Practice::BigWins)) {
            const int high = randomIn(random, 0, 1);
            for (int cell = 0; cell < 2 * kColumns; ++cell) {
                base.board[size_t(cell)] = high;
                // Marked cells are skipped by the settings below, which keeps the forced big win
                // intact when several are on.
                placed[size_t(cell)] = true;
            }
        }
        if (forced(Practice::Respins)) {
            const int s = randomIn(random, 3, 7);
            for (const int cell : {5, 6, 7})
                if (!placed[size_t(cell)]) base.board[size_t(cell)] = s;
        }
        if (forced(Practice::FreeGames)) {
            std::vector<int> free;
            for (int cell = 0; cell < kCells; ++cell)
                if (!placed[size_t(cell)]) free.push_back(cell);
            std::shuffle(free.begin(), free.end(), random);
            const int scatters = std::min<int>(int(free.size()), randomIn(random, kFreeGamesLeast, kFreeGamesMost));
            for (int i = 0; i < scatters; ++i) base.board[size_t(free[size_t(i)])] = kScatter;
        }
        if (!dealRound(base, true, random)) continue;

        ResultData result;
        result.m_iListAryIconData = {base.board};
        result.m_ilistReIconData = base.respins;
        std::vector<Round> freeGames(size_t(expectedFreeGames(result)));
        bool whole = true;
        for (Round& round : freeGames) {
            for (int& cell : round.board) cell = symbol(random);
            // After one failure the remaining rounds are no longer played out, as the spin is
            // dealt again anyway.
            whole = whole && dealRound(round, false, random);
        }
        if (!whole) continue;
        // Both lists grow together, so one index finds a free game's board and its respins.
        for (const Round& round : freeGames) {
            result.m_listAryiFreeIconData.push_back({round.board});
            result.m_listiFreeReIconData.push_back(round.respins);
        }
        const auto wins = LineCheck::evaluate(int32_t(bet), result);
        return Deal{writeRounds(base, freeGames), wins ? uint32_t(std::max(wins->AllWinScore, 0)) : 0u, 0, {}};
    }
}

}  // namespace server::games
