#include "server/games/Dealer007.h"

#include <algorithm>
#include <utility>

#include "games/007/rules/Cascade.h"
#include "games/007/rules/Messages.h"

namespace server::games {

using namespace GameService007;

namespace {

// The weights of symbols 0 (the wild) to 5 (the bonus symbol) for every cell.
constexpr std::array<int, kSymbols> kWeights{24, 10, 12, 15, 86, 12};

/// The ordinary symbol that pays most.
constexpr int kBestSymbol = 1;

/// Four of a symbol on one line of the board.
void placeLine(Board& board, int line, int symbol) {
    for (const int cell : GameRule::m_LineRule[size_t(line)]) board[size_t(cell)] = symbol;
}

struct Dealt {
    Board first{};
    std::vector<Board> extras;
};

/// Plays the machine's cascade on a first board, drawing the new cells of each refill and the boards of the free
/// rounds, and keeps each as the block the machine will take.
/// With `big`, the first refill and the first free round's board are all of the best symbol, so that the spin wins
/// at least 40 times the bet before its end (the big win shows at the end of the spin, after any free rounds).
Dealt deal(const Board& first, int64_t bet, bool big, std::mt19937_64& random) {
    Dealt out{first, {}};
    LineCheck check;
    Board board = first;
    bool free = false;
    int freeRound = 0;
    bool bigRefill = big, bigRound = big;
    const auto freeStart = [&] {
        board = Dealer007::board(random);
        if (std::exchange(bigRound, false)) board.fill(kBestSymbol);
        for (const int corner : kFreeCorners) board[size_t(corner)] = WILD_TYPE;
        out.extras.push_back(board);
    };
    while (int(out.extras.size()) <= Dealer007::kMostBlocks) {
        std::vector<LineData> lines;
        bool freeBonus = false;
        check.CheckData(board, bet, [&](const std::vector<LineData>& l, bool, bool f) {
            lines = l;
            freeBonus = f;
        });
        if (lines.empty()) {
            if (!free || freeRound >= MAX_BONUSROUND) break;
            ++freeRound;
            freeStart();
            continue;
        }
        if (freeBonus && !free) {
            free = true;
            freeRound = 0;
            freeStart();
            continue;
        }
        const auto blown = blownCells(lines, free);
        const auto counts = blownPerColumn(blown);
        GameData::ReData fresh;
        for (int column = 0; column < BAR_COUNT; ++column)
            for (int k = 0; k < counts[size_t(column)]; ++k)
                fresh[size_t(column)].push_back(bigRefill ? kBestSymbol : Dealer007::symbol(random));
        bigRefill = false;
        board = cascade(board, blown, fresh, free);
        out.extras.push_back(board);
    }
    return out;
}

}  // namespace

int Dealer007::symbol(std::mt19937_64& random, bool bonus) {
    const int last = bonus ? kSymbols : BONUS_TYPE;
    return weightedPick(std::span(kWeights).first(size_t(last)), random);
}

Board Dealer007::board(std::mt19937_64& random, bool bonus) {
    Board b{};
    for (int& cell : b) cell = symbol(random, bonus);
    return b;
}

std::vector<uint8_t> Dealer007::login(std::mt19937_64& random) {
    // A first board that shows no winning line.
    for (;;) {
        const Board b = board(random);
        bool wins = false;
        LineCheck().CheckData(b, 100, [&](const std::vector<LineData>& lines, bool, bool) { wins = !lines.empty(); });
        if (!wins) return writeLogin(b);
    }
}

Deal Dealer007::spin(int64_t bet, std::mt19937_64& random) {
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    for (;;) {
        Board first = board(random);
        const bool big = forced(Practice::BigWins).has_value();
        if (big) first.fill(kBestSymbol);
        if (forced(Practice::FreeGames)) placeLine(first, 4, WILD_TYPE);
        if (forcedBonus) placeLine(first, 7, BONUS_TYPE);
        const Dealt dealt = deal(first, bet, big, random);
        if (int(dealt.extras.size()) > kMostBlocks) continue;
        std::vector<GameData::Block> blocks;
        for (const Board& b : dealt.extras) blocks.push_back(blockOf(b));
        const SpinPlay play = playSpin(dealt.first, blocks, bet);
        // One bonus game for each evaluation that shows a bonus line (the client asks for each with its own [19]),
        // and none where the server deals none.
        if (play.bonusEvaluations > 0 && m_bonuses.empty() && !forcedBonus) continue;
        Deal out{writeBoards(dealt.first, dealt.extras), uint32_t(std::clamp<int64_t>(play.win, 0, UINT32_MAX)), 0, {}};
        for (int i = 0; i < play.bonusEvaluations; ++i) m_bonuses.addToSpin(out, forcedBonus, bet, random);
        return out;
    }
}

}  // namespace server::games
