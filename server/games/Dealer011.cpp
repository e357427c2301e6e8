#include "server/games/Dealer011.h"

#include <algorithm>

#include "games/011/rules/GameData.h"
#include "games/011/rules/Messages.h"

namespace server::games {

using namespace GameService011;

namespace {

// The weights of symbols 0 (pays most) to 5, the wild (6) and the bonus symbol (7), for every cell.
constexpr std::array<int, MAX_ICONTYPE> kWeights{44, 30, 30, 40, 50, 57, 16, 4};

constexpr int kBestSymbol = 0;
constexpr std::array<int, 3> kForcedBonusCells{cellOf(0, 0), cellOf(2, 0), cellOf(4, 0)};

struct Dealt {
    std::vector<int> extras;
    int steps = 0;
};

/// Plays the machine's cascade on the first board, drawing each step's refills in the order the machine takes them.
Dealt deal(const Board& first, int64_t bet, std::mt19937_64& random) {
    Dealt out;
    LineCheck check;
    Board board = first;
    while (out.steps <= Dealer011::kMostSteps) {
        check.CheckData(board, bet);
        if (check.wins().empty()) break;
        const auto removed = removedCells(board, check.wins(), check.bonus());
        std::array<std::array<int, BAR_UNIT>, BAR_COUNT> fresh{};
        for (const int cell : refillOrder(removedPerReel(removed))) {
            const int s = Dealer011::symbol(random);
            fresh[size_t(cell / BAR_UNIT)][size_t(cell % BAR_UNIT)] = s;
            out.extras.push_back(s);
        }
        board = cascade(board, removed, fresh);
        ++out.steps;
    }
    return out;
}

}  // namespace

int Dealer011::symbol(std::mt19937_64& random, bool bonus) {
    const int last = bonus ? MAX_ICONTYPE : BONUS_TYPE;
    return weightedPick(std::span(kWeights).first(size_t(last)), random);
}

Board Dealer011::board(std::mt19937_64& random, bool bonus) {
    Board b{};
    for (int& cell : b) cell = symbol(random, bonus);
    return b;
}

std::vector<uint8_t> Dealer011::login(std::mt19937_64& random) {
    // A first board that shows no win and no bonus.
    for (;;) {
        const Board b = board(random);
        LineCheck check;
        check.CheckData(b, 100);
        if (check.wins().empty()) return writeLogin(b);
    }
}

Deal Dealer011::spin(int64_t bet, std::mt19937_64& random) {
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    for (;;) {
        Board first = board(random);
        if (forced(Practice::BigWins)) first.fill(kBestSymbol);
        if (forcedBonus)
            for (const int cell : kForcedBonusCells) first[size_t(cell)] = BONUS_TYPE;
        const Dealt dealt = deal(first, bet, random);
        if (dealt.steps > kMostSteps) continue;
        const SpinPlay play = playSpin(first, dealt.extras, bet);
        // One bonus game for each evaluation with three bonus symbols (the client asks for each with its own [19]),
        // and none where the server deals none.
        if (play.bonusEvaluations > 0 && m_bonuses.empty() && !forcedBonus) continue;
        Deal out{writeSymbols(first, dealt.extras), uint32_t(std::clamp<int64_t>(play.win, 0, UINT32_MAX)), 0, {}};
        for (int i = 0; i < play.bonusEvaluations; ++i) m_bonuses.addToSpin(out, forcedBonus, bet, random);
        return out;
    }
}

}  // namespace server::games
