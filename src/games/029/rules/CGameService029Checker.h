#pragma once
#include <array>
#include <vector>

#include "games/029/rules/Records.h"

namespace GameService029 {

/// Evaluates a board at both bets: each line from the left with the left bet, then from the right with the right
/// bet. The client shows this figure; the server pays it.
class CGameService029Checker {
public:
    void checkSlotData(const CGameService029GameData& slotData, CGameService029SpinData& spinData,
                       CGameService029RewardData& rewardData) const;
    std::vector<std::vector<int>> getLinkRule() const;
    /// One side of one line.
    static void checkLine(bool fromLeft, int line, const std::vector<int32_t>& board, int32_t bet,
                          CGameService029SpinData& spinData, CGameService029RewardData& rewardData);

    /// Both records of a board at a left and a right bet (whole thousands).
    static std::pair<CGameService029SpinData, CGameService029RewardData> evaluate(const std::vector<int32_t>& board,
                                                                                  int32_t betLeft, int32_t betRight);
};

}  // namespace GameService029
