// The board walk (type 5): a board 0-5, then steps of 1 to 6 cells that never leave the board, up to the first exit
// cell the walk lands on. The win is the walk's running score times the bet.
#include <algorithm>
#include <array>
#include <limits>

#include "bonus/05/rules/CRichData.h"
#include "bonus/05/rules/CRichMapData.h"
#include "bonus/common/rules/BonusPacket.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

using namespace BonusGame05;

namespace {

constexpr int kType = 5;

struct Walk {
    std::vector<uint8_t> data;  // The board, then the steps.
    int score = 0;
};

Walk walkOnce(std::mt19937_64& random) {
    const int map = std::uniform_int_distribution<int>(0, CRichMapData::MAP_COUNT - 1)(random);
    CRichMapData board;
    board.createMap(map);
    const auto cells = board.getGridData();
    const int last = board.getGridLength() - 1;
    // A cell from which the walk can still reach an exit; steps only ever go to such cells, so every walk ends on one.
    std::array<bool, CRichMapData::GRID_COUNT> reachesExit{};
    for (int cell = last; cell > 0; --cell) {
        reachesExit[cell] = cells[cell].bIsExit;
        for (int step = 1; step <= kMaxStep && cell + step <= last && !reachesExit[cell]; ++step)
            reachesExit[cell] = reachesExit[cell + step];
    }
    Walk walk{{static_cast<uint8_t>(map)}, 0};
    int position = CRichMapData::START;
    std::vector<int> steps;
    while (position == CRichMapData::START || !cells[position].bIsExit) {
        steps.clear();
        for (int step = 1; step <= kMaxStep && position + step <= last; ++step)
            if (reachesExit[position + step]) steps.push_back(step);
        if (steps.empty()) break;  // Cannot happen on the built-in boards: cell 0 reaches an exit.
        const int step = steps[std::uniform_int_distribution<size_t>(0, steps.size() - 1)(random)];
        walk.data.push_back(static_cast<uint8_t>(step));
        position += step;
    }
    walk.score = playedScore(Bonus::BonusPacket::write(kType, 0, 0, walk.data), kWheelSegments);
    return walk;
}

}  // namespace

BonusDeal dealBoardWalk(int32_t bet, std::mt19937_64& random) {
    // A run of multiply cells can lift a score past half a million; such walks are dealt again, which leaves a mean
    // of about 9.5 and keeps 99.9 % of walks under 175.
    Walk walk = walkOnce(random);
    while (walk.score > kMaxWalkScore) walk = walkOnce(random);
    const int64_t win = std::clamp<int64_t>(int64_t{walk.score} * bet, 0, std::numeric_limits<int32_t>::max());
    return {static_cast<uint32_t>(win), Bonus::BonusPacket::write(kType, bet, static_cast<int32_t>(win), walk.data)};
}

void addBoardWalkDeal(BonusDeals& deals) {
    deals.add(kType, dealBoardWalk);
}

}  // namespace server::games
