#pragma once
#include <vector>

#include "games/017/rules/Rules.h"
#include "games/common/rules/MvcData.h"

namespace GameService017 {

/// Game 017's data, one for the whole run (kept from one visit to the next): the boards of the last result, the spare
/// result gathering the board of every game login (its first one stands in for a result that fails), and the check of
/// every board's symbols against 9, the held seven aside.
class GameData : public GameCommon::MvcGameData<ResultData, AllWinData> {
public:
    static constexpr int MAX_UNIT = kCells;
    static constexpr int MAX_ICONTYPE = kSymbols;

    /// The board of a game login joins the spare result's boards: its first one stays the run's first login.
    void SetSpareData(const ResultData& login);

protected:
    const GameCommon::DataCheckRule& checkRule() const override;
    /// False when no whole record follows the head, or when the first board keeps a cell it has nothing to keep of.
    bool ParseBoards(base::ByteArray& reader, ResultData& out) override;
    std::vector<int> symbolsOf(const ResultData& result) const override;
};

}  // namespace GameService017
