#include "server/games/Dealer018.h"

#include <algorithm>

#include "games/018/rules/LineCheck.h"
#include "games/018/rules/Messages.h"

namespace server::games {

using namespace GameService018;

namespace {

// The weights of symbols 0 (pays least) to 5 and the wild (6); a drawn symbol is its bonus version one time in
// `kBonusOdds`. Over a million spins the rounds return about 95 % of the bets.
constexpr std::array<int, MAX_ICONTYPE> kWeights{50, 35, 30, 25, 18, 12, 8};
constexpr int kBonusOdds = 700;

constexpr int kBestSymbol = 5;
constexpr int kMiddleSlot = 3;

struct Dealt {
    std::vector<int> supply;
    int rounds = 0;
};

/// Plays the machine's rounds on the first board, drawing each round's supply values in the order the machine
/// takes them.
Dealt deal(const Board& first, int64_t bet, bool bonus, std::mt19937_64& random) {
    Dealt out;
    LineCheck check;
    Board board = first;
    while (out.rounds <= Dealer018::kMostRounds) {
        check.CheckData(board, bet);
        if (check.runs().empty()) break;
        for (const int cell : supplyOrder(explosionSet(check.runs()))) {
            const int v = Dealer018::value(random, bonus);
            board[size_t(cell)] = v;
            out.supply.push_back(v);
        }
        ++out.rounds;
    }
    return out;
}

}  // namespace

int Dealer018::value(std::mt19937_64& random, bool bonus) {
    const int symbol = weightedPick(kWeights, random);
    if (bonus && std::uniform_int_distribution<int>(1, kBonusOdds)(random) == 1) return symbol + BONUS_OFFSET;
    return symbol;
}

Board Dealer018::board(std::mt19937_64& random, bool bonus) {
    Board b{};
    for (int& cell : b) cell = value(random, bonus);
    return b;
}

std::vector<uint8_t> Dealer018::login(std::mt19937_64& random) {
    // A first board that pays no run.
    for (;;) {
        const Board b = board(random, false);
        LineCheck check;
        check.CheckData(b, MIN_BET);
        if (check.runs().empty()) return writeLogin(b);
    }
}

Deal Dealer018::spin(int64_t bet, std::mt19937_64& random) {
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    for (;;) {
        const bool bonus = !m_bonuses.empty() || forcedBonus;
        Board first = board(random, bonus);
        if (forced(Practice::BigWins))
            for (int reel = 0; reel < BAR_COUNT; ++reel) first[size_t(cellOf(reel, kMiddleSlot))] = kBestSymbol;
        if (forcedBonus) {
            first[size_t(cellOf(0, 0))] = BONUS_OFFSET;
            for (int slot = 1; slot < MIN_RUN; ++slot) first[size_t(cellOf(0, slot))] = 0;
        }
        const Dealt dealt = deal(first, bet, bonus, random);
        if (dealt.rounds > kMostRounds) continue;
        const SpinPlay play = playSpin(first, dealt.supply, bet);
        // One bonus game for each round whose runs hold a bonus version (the client asks for each with its own
        // [19]), and none where the server deals none.
        if (play.bonusRounds > 0 && m_bonuses.empty() && !forcedBonus) continue;
        Deal out{writeResultBody(first, dealt.supply), uint32_t(std::clamp<int64_t>(play.win, 0, UINT32_MAX)), 0, {}};
        for (int i = 0; i < play.bonusRounds; ++i) m_bonuses.addToSpin(out, forcedBonus, bet, random);
        return out;
    }
}

}  // namespace server::games
