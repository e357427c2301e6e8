#pragma once
#include <vector>

#include "games/012/rules/Rules.h"
#include "games/common/MvcFrame.h"
#include "games/common/rules/MvcData.h"

namespace GameService012 {

/// Game 012's data, one for the whole run (kept from one visit to the next): the rounds of the last result (the base
/// chain's board and respin symbols, each free game's), the spare result gathering the board of every game login (its
/// first one stands in for a result that fails), and the check of the base chain's symbols against 9.
class GameData : public GameCommon::MvcGameData<ResultData, AllWinData> {
public:
    static constexpr int MAX_UNIT = kCells;
    static constexpr int MAX_ICONTYPE = kSymbols;

    /// The board of a game login joins the spare result's chain: its first entry stays the run's first login.
    void SetSpareData(const ResultData& login);

protected:
    const GameCommon::DataCheckRule& checkRule() const override;
    /// False when the base board is not there whole, or when the free-game records do not number what the scatters
    /// of the last base board give (five or more, at most eight; none otherwise).
    bool ParseBoards(base::ByteArray& reader, ResultData& out) override;
    /// Every cell of every board of the base chain (the free games' boards are not checked).
    std::vector<int> symbolsOf(const ResultData& result) const override;
};

}  // namespace GameService012
