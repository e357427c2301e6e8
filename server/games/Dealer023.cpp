#include "server/games/Dealer023.h"

#include <algorithm>

#include "games/023/rules/Messages.h"

namespace server::games {

using namespace GameService023;

namespace {

int randomIn(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

/// The paying symbols' weights: the wild 0 and the high symbols 1 and 2 are the rarest.
constexpr std::array<int, 7> kWeights{3, 5, 7, 10, 12, 14, 16};
/// Chances in a hundred that a cell repeats the one above it, or the one to its left.
constexpr int kStackAbove = 30;
constexpr int kStackLeft = 18;
/// Boards in a thousand drawn freely.
constexpr int kLiveBoards = 148;

int payingSymbol(std::mt19937_64& random) {
    std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
    return pick(random);
}

/// Puts `count` of a symbol on cells that hold none of it yet and are free of `keep`.
void scatter(Board& b, int symbol, int count, std::mt19937_64& random, const std::vector<int>& keep = {}) {
    int room = 0;
    for (int cell = 0; cell < kCells; ++cell)
        room += b[size_t(cell)] != kBonusSymbol && b[size_t(cell)] != kFreeSymbol &&
                std::find(keep.begin(), keep.end(), cell) == keep.end();
    count = std::min(count, room);
    while (count > 0) {
        const int cell = randomIn(random, 0, kCells - 1);
        if (b[size_t(cell)] == symbol || std::find(keep.begin(), keep.end(), cell) != keep.end()) continue;
        if (b[size_t(cell)] == kBonusSymbol || b[size_t(cell)] == kFreeSymbol) continue;
        b[size_t(cell)] = symbol;
        --count;
    }
}

/// Three bonus symbols side by side have no picture: the third becomes a paying symbol, unless it is kept.
void breakBonusRuns(Board& b, std::mt19937_64& random, const std::vector<int>& keep) {
    for (int row = 0; row < kRows; ++row)
        for (int reel = 0; reel + 2 < kReels; ++reel) {
            const int cells[3] = {cellIndex(reel, row), cellIndex(reel + 1, row), cellIndex(reel + 2, row)};
            if (b[size_t(cells[0])] != kBonusSymbol || b[size_t(cells[1])] != kBonusSymbol ||
                b[size_t(cells[2])] != kBonusSymbol)
                continue;
            for (int i = 2; i >= 0; --i)
                if (std::find(keep.begin(), keep.end(), cells[i]) == keep.end()) {
                    b[size_t(cells[i])] = payingSymbol(random);
                    break;
                }
        }
}

}  // namespace

Board Dealer023::board(std::mt19937_64& random) {
    Board b{};
    // Most boards part the symbols of reels 0 and 1, so that no line starts a run; the others draw freely.
    const bool parted = randomIn(random, 0, 999) >= kLiveBoards;
    std::array<bool, 7> first{};
    if (parted) {
        std::array<int, 6> order{1, 2, 3, 4, 5, 6};
        std::shuffle(order.begin(), order.end(), random);
        for (int i = 0, n = randomIn(random, 2, 3); i < n; ++i) first[size_t(order[size_t(i)])] = true;
    }
    const auto draw = [&](int reel) {
        for (;;) {
            const int s = payingSymbol(random);
            if (!parted || reel > 1) return s;
            if (reel == 0 && s != kWild && first[size_t(s)]) return s;
            if (reel == 1 && s != kWild && !first[size_t(s)]) return s;
        }
    };
    for (int reel = 0; reel < kReels; ++reel)
        for (int row = 0; row < kRows; ++row) {
            const int roll = randomIn(random, 0, 99);
            int& cell = b[size_t(cellIndex(reel, row))];
            if (row > 0 && roll < kStackAbove)
                cell = b[size_t(cellIndex(reel, row - 1))];
            else if (reel > 1 && roll < kStackAbove + kStackLeft)
                cell = b[size_t(cellIndex(reel - 1, row))];
            else if (reel == 1 && !parted && roll < kStackAbove + kStackLeft)
                cell = b[size_t(cellIndex(reel - 1, row))];
            else
                cell = draw(reel);
        }
    // A few symbols that win nothing by themselves.
    scatter(b, kBonusSymbol, randomIn(random, 0, 3) == 0 ? randomIn(random, 1, 3) : 0, random);
    scatter(b, kFreeSymbol, randomIn(random, 0, 3) == 0 ? randomIn(random, 1, 2) : 0, random);
    breakBonusRuns(b, random, {});
    return b;
}

std::vector<uint8_t> Dealer023::wheelRounds(std::mt19937_64& random) {
    std::vector<uint8_t> rounds;
    const int scoring = randomIn(random, 2, 4);
    const auto inRate = [&] {
        // The small centre numbers come more often than the large.
        static constexpr std::array<int, 7> weights{8, 7, 6, 5, 3, 2, 1};
        std::discrete_distribution<int> pick(weights.begin(), weights.end());
        return kInRates[size_t(pick(random))];
    };
    for (int i = 0; i < scoring; ++i) rounds.push_back(uint8_t(10 * inRate() + randomIn(random, 1, 6)));
    rounds.push_back(uint8_t(10 * inRate()));
    return rounds;
}

std::vector<uint8_t> Dealer023::login(std::mt19937_64& random) {
    Board b = board(random);
    return writeLogin(b);
}

Deal Dealer023::spin(int64_t bet, std::mt19937_64& random) {
    Board first = board(random);
    const bool free = forced(Practice::FreeGames) || randomIn(random, 1, kFreeGameOdds) == 1;
    const bool wheel = forced(Practice::WheelBonus) || randomIn(random, 1, kWheelOdds) == 1;
    const bool big = forced(Practice::BigWins).has_value();
    std::vector<int> keep;
    if (big) {
        // Reels 0 to 2 wild (a giant wild): every line pays at least three wilds, 40 × 0.8 = 32 times the bet.
        for (int cell = 0; cell < 3 * kRows; ++cell) {
            first[size_t(cell)] = kWild;
            keep.push_back(cell);
        }
    }
    // The features' symbols: none beyond the few that win nothing, unless the feature is dealt.
    for (int& cell : first)
        if ((cell == kBonusSymbol && !wheel) || (cell == kFreeSymbol && !free)) cell = payingSymbol(random);
    if (wheel) {
        // A square of four bonus symbols away from any other.
        for (int& cell : first)
            if (cell == kBonusSymbol) cell = payingSymbol(random);
        const int reel = big ? 3 : randomIn(random, 0, 3), row = randomIn(random, 0, 2);
        for (const int cell :
             {cellIndex(reel, row), cellIndex(reel + 1, row), cellIndex(reel, row + 1), cellIndex(reel + 1, row + 1)}) {
            first[size_t(cell)] = kBonusSymbol;
            keep.push_back(cell);
        }
    }
    if (free) {
        for (int& cell : first)
            if (cell == kFreeSymbol) cell = payingSymbol(random);
        scatter(first, kFreeSymbol, randomIn(random, 3, 5), random, keep);
    } else if (countOf(first, kFreeSymbol) >= 3) {
        for (int& cell : first)
            if (cell == kFreeSymbol) cell = payingSymbol(random);
    }
    breakBonusRuns(first, random, keep);
    if (!wheel && countOf(first, kBonusSymbol) >= kWheelBonusSymbols)
        for (int& cell : first)
            if (cell == kBonusSymbol) cell = payingSymbol(random);

    std::vector<Board> boards{first};
    const int games = freeGamesFor(countOf(first, kFreeSymbol));
    for (int i = 0; i < games; ++i) {
        Board b = board(random);
        for (int& cell : b)
            if (cell == kBonusSymbol || cell == kFreeSymbol) cell = payingSymbol(random);
        boards.push_back(b);
    }
    const std::vector<uint8_t> rounds = wheel ? wheelRounds(random) : std::vector<uint8_t>{};
    ResultData result{boards, std::nullopt};
    const auto wins = LineCheck::evaluate(int32_t(bet), result);
    return Deal{encodeBody(boards, rounds),
                wins ? uint32_t(std::max(wins->AllWinScore, 0)) : 0u,
                uint32_t(wheelWin(rounds, bet)),
                {}};
}

}  // namespace server::games
