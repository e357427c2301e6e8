#pragma once
#include <array>

#include "games/004/rules/CGameService004GameData.h"
#include "games/004/rules/CGameService004RewardData.h"
#include "games/004/rules/CGameService004SpinData.h"
#include "games/004/rules/Symbols.h"

namespace GameService004 {

/// Evaluates one result: the whole-board prizes, then the server's line codes, then the sevens anywhere. The
/// client shows this figure and the server pays it.
class CGameService004Checker {
public:
    static constexpr int CHERRY_NONE = 11;  // base of the cherry codes: code − 11 leading cells
    static constexpr int CHERRY_X1 = 12;
    static constexpr int CHERRY_X2 = 13;
    static constexpr int BONUS_LINE = 11;
    static constexpr int COLUMN_NUM = kColumns;
    static constexpr int ROW_NUM = kRows;
    static constexpr const std::array<std::array<int, 3>, kLines>& m_iAryCheckerRule = kLineCells;

    /// Builds a new spin data and reward data for the game data's board, codes and bet.
    void checkSlotData(const CGameService004GameData& gameData, CGameService004SpinData& spinData,
                       CGameService004RewardData& rewardData) const;

    /// The reward of a result at a spin's bet.
    static CGameService004RewardData evaluate(const Board& board, const LineCodes& codes, int64_t bet);

private:
    /// True when the board prize ends the evaluation.
    static bool checkAllSame(const CGameService004GameData& data, CGameService004RewardData& reward);
    static void checkLine(const CGameService004GameData& data, CGameService004RewardData& reward);
    static void checkSpecial(const CGameService004GameData& data, CGameService004RewardData& reward);
};

}  // namespace GameService004
