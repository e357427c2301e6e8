#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "base/BigWinRule.h"

namespace GameService015 {

// The 5 × 5 board of the sushi bar: symbols 0 to 5 pay for groups of four or more touching cells, 6 is the wild that
// joins a group of any of them, 7 the bonus symbol. Every win removes its cells, the rest fall, new symbols drop in
// from the top and the next step's multiplier rises. Cells handed to the view are row × 5 + column, row 0 on top.
inline constexpr int SLOT_ROW = 5;
inline constexpr int SLOT_COLUM = 5;
inline constexpr int TOTAL_SLOT_NUM = SLOT_ROW * SLOT_COLUM;
inline constexpr int MIN_ICON = 0;
inline constexpr int MAX_ICON = 7;
inline constexpr int WILD_ICON = 6;
inline constexpr int BONUS_ICON = 7;
inline constexpr int MIN_LINK_NUM = 4;
inline constexpr int MIN_ENTER_BONUS_NUM = 4;
/// Removals after which a spin's evaluation stops, whatever follows.
inline constexpr int MAX_ELIMINATIONS = 20;

/// What one cell of a winning group pays, times the bet, by symbol.
inline constexpr std::array<float, 8> kIconOdds{0.06f, 0.1f, 0.2f, 0.4f, 0.8f, 1.6f, 0.0f, 0.0f};
/// The multiplier of a step by its combo level: the first step 0, every winning step raises the next one's.
inline constexpr std::array<float, 6> kComboAddition{1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 6.0f};

/// The big win: above 30 times the bet.
inline constexpr base::BigWinRule kBigWin{30, true};

using Board = std::array<int32_t, TOTAL_SLOT_NUM>;

/// A whole number of coins from odds at a bet: to the nearest, a half to the even neighbour.
int64_t roundedWin(float odds, int64_t bet);

/// The game login's record: the board in row-major order.
struct CGameService015InitData {
    std::vector<int32_t> m_iArySushiInitData;
    int32_t m_iSushiRow = SLOT_ROW;
    int32_t m_iSushiColum = SLOT_COLUM;
};

/// One spin's cascade as the view plays it: a board per evaluated step, the cells each step removes (empty for the
/// last), the fall of every cell after each removal carried out, and the bonus cells of the last board.
struct CGameService015SpinData {
    int32_t m_iBonusIndex = BONUS_ICON;
    int32_t m_iWildIndex = WILD_ICON;
    int32_t m_iEnterBonusMinNum = MIN_ENTER_BONUS_NUM;
    std::array<float, 6> m_fAryComboAddition = kComboAddition;
    std::deque<Board> m_iAryListSushiData;
    std::deque<std::vector<int32_t>> m_iAryListRewardUnits;
    std::deque<Board> m_iAryListFallHeight;
    std::vector<int32_t> m_iListBonusUnits;
    std::deque<float> m_fListWinOdds;
    int32_t m_iBet = 0;
    uint32_t m_iPlayerWin_Server = 0;
    uint32_t m_iPlayerMoney_Server = 0;
    std::vector<uint8_t> m_btArySpinData;

    bool entersBonus() const { return int(m_iListBonusUnits.size()) >= m_iEnterBonusMinNum; }
};

/// What the spin pays: its odds after the multipliers, summed over every step, and the bonus game's win.
struct CGameService015RewardData {
    float m_fTotalWinOdds = 0;
    int32_t m_iBet = 0;
    int32_t m_iBonusMoney = 0;

    int64_t getTotalWinMoney(bool withBonus) const {
        return roundedWin(m_fTotalWinOdds, m_iBet) + (withBonus ? m_iBonusMoney : 0);
    }
};

/// One cell of the board under evaluation.
struct CGameService015UnitData {
    int32_t m_iIconIndex = 0;
    std::vector<CGameService015UnitData*> m_listNeighbor;  // right, below, left, above
    int32_t m_iPositionX = 0;                              // column
    int32_t m_iPositionY = 0;                              // row, 0 on top
    bool m_bIsChecked = false;
    bool m_bIsLinked = false;
    bool m_bIsBonus = false;
};

/// The board with the symbols still to drop in. Built for any size; this game's is 5 × 5.
class CGameService015Data {
public:
    CGameService015Data(int rows = SLOT_ROW, int columns = SLOT_COLUM);
    CGameService015Data(const CGameService015Data&) = delete;
    CGameService015Data& operator=(const CGameService015Data&) = delete;

    int iRowLength() const { return m_iSushiRowNum; }
    int iColumLength() const { return m_iSushiColNum; }
    CGameService015UnitData& unit(int row, int column) { return m_arySushiUnitData[size_t(row)][size_t(column)]; }
    const CGameService015UnitData& unit(int row, int column) const {
        return m_arySushiUnitData[size_t(row)][size_t(column)];
    }
    const std::deque<int32_t>& filler() const { return m_iListSushiFiller; }

    /// Row-major symbols; ignored unless there is one for every cell.
    void setSushiData(const std::vector<int32_t>& values);
    void setSushiFiller(const std::vector<int32_t>& values);
    void resetCheckData();
    /// Removes the linked cells, lets each column fall and fills its top from the drop-ins: false when they ran out.
    bool tryEliminateLinkedUnit();
    /// How many rows the symbol now in each cell fell in the last removal, row-major.
    Board getUnitsFallHight() const;

private:
    int m_iSushiRowNum;
    int m_iSushiColNum;
    std::vector<std::vector<CGameService015UnitData>> m_arySushiUnitData;
    std::deque<int32_t> m_iListSushiFiller;
    std::vector<std::vector<int32_t>> m_iAryFallCountRecord;
    std::vector<std::vector<int32_t>> m_iAryFallHeight;  // rows the symbol now in each cell fell
};

/// Replays a spin's cascade from its first board and drop-ins: no randomness, no screen.
class CGameService015Checker {
public:
    struct Result {
        CGameService015SpinData spin;
        CGameService015RewardData reward;
        /// The evaluation stopped with a win whose next board could not be made (drop-ins used up) or was not
        /// evaluated (the removal limit).
        bool cutShort = false;
        int eliminations = 0;
    };

    Result checkSlotData(CGameService015Data& board) const;

private:
    void growCluster(CGameService015UnitData& cell, int icon, std::vector<CGameService015UnitData*>& cluster) const;
};

}  // namespace GameService015
