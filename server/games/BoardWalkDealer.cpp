#include "server/games/BoardWalkDealer.h"

#include <algorithm>
#include <array>
#include <limits>

#include "bonus/05/rules/CRichData.h"
#include "bonus/05/rules/CRichMapData.h"

namespace server::games {

using namespace BonusGame05;

namespace {

struct Walk {
    std::vector<uint8_t> data;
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
    std::vector<uint8_t> data{static_cast<uint8_t>(map)};
    int position = CRichMapData::START;
    std::vector<int> steps;
    while (position == CRichMapData::START || !cells[position].bIsExit) {
        steps.clear();
        for (int step = 1; step <= kMaxStep && position + step <= last; ++step)
            if (reachesExit[position + step]) steps.push_back(step);
        if (steps.empty()) break;  // Cannot happen on the built-in boards: cell 0 reaches an exit.
        const int step = steps[std::uniform_int_distribution<size_t>(0, steps.size() - 1)(random)];
        data.push_back(static_cast<uint8_t>(step));
        position += step;
    }
    std::vector<uint8_t> packet(kMapIndexByte, 0);
    packet.insert(packet.end(), data.begin(), data.end());
    const int score = playedScore(packet, kWheelSegments);
    return {std::move(data), score};
}

}  // namespace

BoardWalkDeal dealBoardWalk(int64_t bet, std::mt19937_64& random) {
    // A run of multiply cells can lift a score past half a million; such walks are dealt again, which leaves a mean
    // of about 9.5 and keeps 99.9 % of walks under 175.
    Walk walk = walkOnce(random);
    while (walk.score > kMaxWalkScore) walk = walkOnce(random);
    const int64_t win = std::clamp<int64_t>(int64_t{walk.score} * bet, 0, std::numeric_limits<int32_t>::max());
    return {std::move(walk.data), win};
}

}  // namespace server::games
