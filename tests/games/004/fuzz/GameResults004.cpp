// Game 004's login board and spin results [121, status, wallet, win, board (9), line codes (8)] as its model reads
// them: the head, the board and codes (the login board without codes standing in for values outside the rules),
// and the checker's evaluation at each bet, with the cells it lights.
#include <algorithm>
#include <array>
#include <vector>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/004/GameService004_Model.h"
#include "games/004/rules/Messages.h"

namespace {

using namespace GameService004;

constexpr std::array<int64_t, 3> kBets{80, 8'000, fuzz::kLargestBet};

void lights(const std::vector<int>& cells) {
    for (const int cell : cells) fuzz::require(cell >= 0 && cell < kCells, "lit cells lie on the board");
}

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_004) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, kResultLength);
    if (const auto result = readResult(data); result && valuesInRange(*result)) {
        const auto body = writeResultBody(result->board, result->codes);
        fuzz::require(std::equal(body.begin(), body.end(), data.begin() + kBoardAt), "a result comes back whole");
        (void)lineCodesOf(result->board);
    }
    GameService004_Model model;
    model.initSlotModel(packet);
    fuzz::require(model.getInitViewData().getInitData(kColumns, kRows).size() == kColumns, "the login board lays out");
    for (const int64_t bet : kBets) {
        model.setResultHead(base::protocol::SpinResultHead::parse(data, kResultLength));
        model.setSpinData(packet, static_cast<int32_t>(bet));
        const auto spin = model.getSpinViewData();
        const auto reward = model.getRewardData();
        fuzz::require(!spin == !reward, "a result has both its spin and its reward");
        if (!reward) continue;
        fuzz::require(spin->getSlotData().size() == kColumns, "the result lays out");
        lights(reward->m_iListRewardUnits);
        lights(reward->m_iListBonusUnits);
        lights(reward->m_iListSpRewardUnits);
        for (const int line : reward->getRewardLine()) fuzz::require(line >= 0 && line < kLines, "lines exist");
        (void)reward->getRewardUnits(kRows, kColumns);
        (void)reward->getBonusData(kRows, kColumns);
    }
}
