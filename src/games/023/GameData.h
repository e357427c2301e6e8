#pragma once
#include <vector>

#include "games/023/rules/Rules.h"
#include "games/common/MvcFrame.h"
#include "games/common/rules/MvcData.h"

namespace GameService023 {

/// Game 023's data, one for the whole run (kept from one visit to the next): the spin's boards (its own and its free
/// games') and the wheel-bonus bytes, the spare board of the run's first game login, and the check of every symbol
/// against
/// 8. A result without a whole board fails the check, so that the reels stop on the spare board.
class GameData : public GameCommon::MvcGameData<ResultData, AllWinData> {
public:
    static constexpr int MAX_UNIT = kCells;
    static constexpr int MAX_ICONTYPE = kSymbols;

    /// Appends the login's board to the spare result's boards: its board 0 stays that of the run's first login.
    void SetSpareData(const ResultData& login) {
        m_SpareResultData.m_iListAryIconData.insert(m_SpareResultData.m_iListAryIconData.end(),
                                                    login.m_iListAryIconData.begin(), login.m_iListAryIconData.end());
    }

protected:
    const GameCommon::DataCheckRule& checkRule() const override;
    bool ParseBoards(base::ByteArray& reader, ResultData& out) override;
    std::vector<int> symbolsOf(const ResultData& result) const override;
};

}  // namespace GameService023
