#pragma once
#include <vector>

#include "games/009/rules/Rules.h"
#include "games/common/rules/MvcData.h"

namespace GameService009 {

/// Game 009's data, released with the machine's scene (so each visit starts anew): the rounds of the
/// last result, the spare result gathering the board of every game login with a multiplier of 1 on each head (its
/// first board stands in for a result that fails), and the strict check: a symbol above 7, a client win that differs
/// from the server's, a result without a whole round or one whose rounds break their promise (every round but the
/// last wins or calls the bonus, the last does neither) each fail it.
class GameData : public GameCommon::MvcGameData<ResultData, AllWinData> {
public:
    static constexpr int MAX_UNIT = kCells;
    static constexpr int MAX_ICONTYPE = kSymbols;

    /// The board of a game login joins the spare result, with the multipliers all 1.
    void SetSpareData(const ResultData& login);

protected:
    const GameCommon::DataCheckRule& checkRule() const override;
    bool ParseBoards(base::ByteArray& reader, ResultData& out) override;
    std::vector<int> symbolsOf(const ResultData& result) const override;
};

}  // namespace GameService009
