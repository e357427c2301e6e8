#pragma once
#include <vector>

#include "games/032/rules/Rules.h"
#include "games/common/MvcFrame.h"
#include "games/common/rules/MvcData.h"

namespace GameService032 {

/// Game 032's data, one for the whole run (kept from one visit to the next): the result's board (row by row on the
/// wire, in cell order here), the spare board of the game login, and the check of every symbol against 8.
class GameData : public GameCommon::MvcGameData<ResultData, AllWinData> {
public:
    static constexpr int MAX_UNIT = kCells;
    static constexpr int MAX_ICONTYPE = kSymbols;

protected:
    const GameCommon::DataCheckRule& checkRule() const override;
    bool ParseBoards(base::ByteArray& reader, ResultData& out) override;
    std::vector<int> symbolsOf(const ResultData& result) const override;
};

}  // namespace GameService032
