#pragma once
#include <cstddef>
#include <vector>

namespace GameService004 {

/// The login board as it came: nine symbols, cells 0 to 8.
class CGameService004InitData {
public:
    std::vector<int> m_iArySlotInitData;

    /// The board by column, then row (cell column + columns × row); a board of another length gives three columns
    /// of three empty cells.
    std::vector<std::vector<int>> getInitData(int columns, int rows) const;
};

}  // namespace GameService004
