// The shooting gallery (type 7): 36 values on the pictures' grid. Every stage ends before its last board; the first
// two by a second arrow (on to the next stage) or a repeated value (the win), the last by a win. The later stages a
// won game never reaches are dealt whole all the same.
#include <algorithm>
#include <array>
#include <span>

#include "bonus/07/rules/ShootGameData.h"
#include "bonus/common/rules/BonusPacket.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

namespace {

constexpr int kType = 7;

struct Weighted {
    int value;
    int weight;
};

// Each stage pays more than the one before: the win of a stage, by weight. Most games are won in the first stage
// for a few times the bet, so that the gallery fits a machine's return beside the other mini-games.
constexpr Weighted kStage1[] = {{5, 60}, {10, 30}, {15, 10}};
constexpr Weighted kStage2[] = {{20, 70}, {25, 30}};
constexpr Weighted kStage3[] = {{60, 60}, {80, 40}};
constexpr std::array<std::span<const Weighted>, Bonus07::kStageCount> kStageWins = {kStage1, kStage2, kStage3};
// The values the other boards of a stage show reach past its wins, so a stage holds enough different ones.
constexpr std::array<int, Bonus07::kStageCount> kStageHigh = {50, 100, 200};
// How often the game is won in stage 1 and in stage 2; the rest reaches stage 3, which always wins.
constexpr std::array<int, 2> kWinInStagePercent = {92, 75};

int pick(int low, int high, std::mt19937_64& random) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// The grid values a stage's boards show besides its win: from its lowest win up to its top value, on the grid.
std::vector<int> stageValues(int stage) {
    const auto& wins = kStageWins[stage];
    const int low = wins.front().value;
    const int high = kStageHigh[stage];
    std::vector<int> values;
    for (int v = 5; v <= 200; v += v < 100 ? 5 : 10)
        if (v >= low && v <= high) values.push_back(v);
    return values;
}

int drawWin(int stage, std::mt19937_64& random) {
    const auto& wins = kStageWins[stage];
    int total = 0;
    for (const auto& w : wins) total += w.weight;
    int roll = pick(0, total - 1, random);
    for (const auto& w : wins) {
        if (roll < w.weight) return w.value;
        roll -= w.weight;
    }
    return wins.front().value;
}

// One stage's values: distinct multipliers up to the end shot, then a repeat of `win` there (or, with `win` 0,
// a second arrow), then whatever the boards left over show when they turn.
std::vector<int> dealStage(int stage, int win, std::mt19937_64& random) {
    const int boards = Bonus07::kStageBoards[stage];
    std::vector<int> pool = stageValues(stage);
    std::shuffle(pool.begin(), pool.end(), random);
    std::erase(pool, win);

    // The end comes before the last board, after at least one earlier shot (the first of the pair).
    const int end = pick(win ? 2 : 1, boards - 2, random);
    std::vector<int> values(boards, 0);
    const int first = pick(0, end - 1, random);
    // A won stage may or may not have shown an arrow on its way; a stage change always has its first one.
    int arrow = win ? (pick(0, 1, random) ? pick(0, end - 1, random) : -1) : first;
    if (win && arrow == first) arrow = -1;
    size_t next = 0;
    for (int i = 0; i < end; ++i) values[i] = i == first ? win : i == arrow ? 0 : pool[next++];
    values[end] = win;
    const std::vector<int> all = stageValues(stage);
    for (int i = end + 1; i < boards; ++i)
        values[i] = pick(0, 3, random) == 0 ? 0 : all[pick(0, int(all.size()) - 1, random)];
    return values;
}

// The values of the three stages and what they pay.
struct Dealt {
    std::vector<uint8_t> values;
    int64_t win = 0;
};

Dealt dealStages(int64_t bet, std::mt19937_64& random) {
    int winStage = 2;
    for (int s = 0; s < 2; ++s)
        if (pick(0, 99, random) < kWinInStagePercent[s]) {
            winStage = s;
            break;
        }
    Dealt out;
    for (int s = 0; s < Bonus07::kStageCount; ++s) {
        // Stages after the won one are never played; they are dealt as the data always are (the last one won).
        const bool wins = s == winStage || (s > winStage && (s == 2 || pick(0, 1, random)));
        const int win = wins ? drawWin(s, random) : 0;
        if (s == winStage) out.win = int64_t{win} * bet;
        for (const int v : dealStage(s, win, random)) out.values.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

}  // namespace

void addShootingDeal(BonusDeals& deals) {
    deals.add(kType, [](int32_t bet, std::mt19937_64& random) {
        const Dealt dealt = dealStages(bet, random);
        const auto win = static_cast<int32_t>(std::clamp<int64_t>(dealt.win, 0, INT32_MAX));
        return BonusDeal{static_cast<uint32_t>(win), Bonus::BonusPacket::write(kType, bet, win, dealt.values)};
    });
}

}  // namespace server::games
