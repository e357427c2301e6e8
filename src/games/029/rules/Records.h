#pragma once
#include <cstdint>
#include <vector>

#include "games/029/rules/Symbols.h"

namespace GameService029 {

/// A grid by reel, then row.
template <class T>
using ColumnRows = std::vector<std::vector<T>>;

/// What the checker evaluates: the board and both bets, each in whole thousands.
class CGameService029GameData {
public:
    static constexpr int DATA_LENGTH = kCells;
    int32_t m_iBet_L = 0;
    int32_t m_iBet_R = 0;

    std::vector<int32_t> getSlotData() const { return m_iArySlotData; }
    /// A board of another length stores 15 empty cells (value 0) instead.
    void setSlotData(const std::vector<int32_t>& cells);

private:
    std::vector<int32_t> m_iArySlotData = std::vector<int32_t>(kCells, 0);
};

/// The first board as the view builds its reels on it.
class CGameService029InitData {
public:
    std::vector<int32_t> m_iAryInitData;
    int32_t m_iSlotColum = kColumns;
    int32_t m_iSlotRow = 0;
    std::vector<std::vector<int>> m_iAryLinkRule;

    /// The board reel by reel: [reel][row] is cell row × reels + reel.
    ColumnRows<int32_t> getInitColumnRowData(int reels, int rows) const;
};

/// One side of one paid line.
struct SRewardLine {
    bool m_bLeftReward = true;
    int32_t m_iLinkedIndex = 0;
    bool operator==(const SRewardLine&) const = default;
};

/// An evaluated board as the reels need it: the board, the bonus cells and the cells whose forecast holds the
/// middle reel back.
class CGameService029SpinData {
public:
    static constexpr int SLOT_ROW = kRows;
    static constexpr int SLOT_COLUMN = kColumns;
    static constexpr int MIDDLE_COLUMN = GameService029::MIDDLE_COLUMN;

    CGameService029SpinData() = default;
    CGameService029SpinData(bool success, std::vector<int32_t> board);

    bool m_bUnpackDataSuccess = false;
    std::vector<int32_t> m_iArySpinData;
    std::vector<int32_t> m_iListBonusUnits;
    std::vector<int32_t> m_iListForecastWildLink;
    std::vector<int32_t> m_iListForecastBonus;
    bool m_bMiddleExtend = false;
    int32_t m_iEnterBonusMinNum = MIN_BONUS_REQUIRE;
    std::vector<uint8_t> m_btArySpinData;
    uint32_t m_iPlayerMoney_Server = 0;
    uint32_t m_iPlayerWin_Server = 0;

    /// Lists a forecast cell once, at its latest place.
    void addForecastFXData(int32_t cell);
    bool bEnterBonus() const { return int32_t(m_iListBonusUnits.size()) >= m_iEnterBonusMinNum; }
    ColumnRows<int32_t> getSpinColumnRowData(int reels, int rows) const;
    /// The forecast flags; sets `m_bMiddleExtend` when any cell is marked. Two or more bonus cells off the middle
    /// reel mark them all; every wild-link cell is marked.
    ColumnRows<bool> getForecastFXData(int reels, int rows);
    ColumnRows<bool> getBonusFxData(int reels, int rows) const;
};

/// A board's line wins at both bets.
class CGameService029RewardData {
public:
    int32_t m_iTotalBet = 0;
    int32_t m_iTotalReward = 0;
    int32_t m_iBonusReward = 0;
    std::vector<int32_t> m_iListRewardUnit;
    std::vector<SRewardLine> m_ListRewardLine;

    void addRewardLine(bool fromLeft, int32_t line) { m_ListRewardLine.push_back({fromLeft, line}); }
    std::vector<SRewardLine> getRewardLines() const { return m_ListRewardLine; }
    /// The winning cells as flags; nothing at all when no cell won.
    ColumnRows<bool> getRewardIcon(int reels, int rows) const;
    bool isBigWin() const { return kBigWin.reached(m_iTotalReward, m_iTotalBet); }
};

/// Flags at the listed cells, [reel][row].
ColumnRows<bool> cellFlags(const std::vector<int32_t>& cells, int reels, int rows);

}  // namespace GameService029
