#pragma once
#include <array>
#include <vector>

namespace BonusGame05 {

/// One decoded cell of a board.
struct SGridData {
    bool bIsExit = false;
    bool bIsMultiply = false;
    int iOdds = 0;  // The value added, or the factor, 0 to 9.
    friend bool operator==(const SGridData&, const SGridData&) = default;
};

/// How the board shows a cell: a cell that adds its value, or one that multiplies the score by it.
enum class EStarType { ADD = 0, MULT = 1 };

inline EStarType starTypeOf(const SGridData& cell) {
    return cell.bIsMultiply ? EStarType::MULT : EStarType::ADD;
}

/// Decodes one cell code: units the value, tens 1 a multiply cell, hundreds 1 an exit cell (115 is an exit that
/// multiplies by 5, 14 multiplies by 4, 104 is an exit that adds 4).
class CRichGridData {
public:
    static constexpr int EXIT_GAME = 1;
    static constexpr int MULTIPLY = 1;

    explicit CRichGridData(int code)
        : m_bIsExit(code / 100 % 10 == EXIT_GAME), m_bIsMultiply(code / 10 % 10 == MULTIPLY), m_iOdds(code % 10) {}

    SGridData toSGridData() const { return {m_bIsExit, m_bIsMultiply, m_iOdds}; }

private:
    bool m_bIsExit;
    bool m_bIsMultiply;
    int m_iOdds;
};

/// The six boards of the walk, 30 cells each; cell 0 is the start.
class CRichMapData {
public:
    static constexpr int MAP_COUNT = 6;
    static constexpr int GRID_COUNT = 30;
    static constexpr int START = 0;

    /// The cell codes of every board, in cell order.
    static const std::array<std::array<int, GRID_COUNT>, MAP_COUNT> m_iAryMapData;

    /// Decodes board `index`; an index outside the boards is ignored and nothing is decoded.
    void createMap(int index);
    /// A copy of the decoded cells: callers never share the board's own array.
    std::vector<SGridData> getGridData() const { return m_AryRichGridData; }
    /// The number of decoded cells, 0 before a board is decoded.
    int getGridLength() const { return static_cast<int>(m_AryRichGridData.size()); }
    int nowMap() const { return m_iNowMap; }

private:
    std::vector<SGridData> m_AryRichGridData;
    int m_iNowMap = -1;
};

}  // namespace BonusGame05
