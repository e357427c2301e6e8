#pragma once
#include <array>
#include <optional>
#include <vector>

#include "games/007/rules/Board.h"

namespace GameService007 {

/// The boards of one spin result: the first board the reels stop on, then the extra blocks from which every
/// cascade refill and the first board of every free round are taken, strictly in order.
///
/// The result's board bytes are a list of values (every byte from byte 11 on, and a 0 appended), each read modulo
/// 10, in blocks of 19: a board in rows (row 0 left to right, then rows 1 to 3) and three values not read. Block 0
/// is the first board; what follows the last whole block is ignored.
class GameData {
public:
    using Block = std::array<int, ROUND_COUNT>;
    /// Per column, as many entries as new cells that column needs in the current step.
    using ReData = std::array<std::vector<int>, BAR_COUNT>;

    /// The machine's one data set, made on first use; every spin result replaces what it holds. (The server and the
    /// rules' reading make sets of their own.)
    static GameData& getInstance() {
        static GameData instance;
        return instance;
    }

    /// Reduces the list modulo 10, keeps its extra blocks and returns the first board (none when the list holds no
    /// whole block, and then no extra block is kept either).
    std::optional<Board> ParseGameData(std::vector<int> values);
    /// Drops the first block of a reduced list and keeps the whole blocks after it.
    void setExtraData(const std::vector<int>& values);
    void setDataLength(const ReData& needs) { m_iAryReData = needs; }

    /// The new symbols of a base-game refill from extra block `round`, deepest rows first across the columns: for
    /// k = 4 to 1, each column that needs k cells or more gets the block's row k - 1 of that column.
    std::optional<std::vector<int>> getReData(int round) const;
    /// The same during the free rounds, whose outer columns hold a wild on top: they take rows 1 to n.
    std::optional<std::vector<int>> getFreeData(int round) const;
    /// The first board of a free round from extra block `round`, in board numbering.
    std::optional<Board> getFreeStartData(int round) const;
    bool CheckReData() const;

    int m_iDataCount = 0;
    std::vector<Block> m_iExtraResult;
    ReData m_iAryReData{};

    /// A block in rows as a board in columns.
    static Board boardOf(const Block& block);

private:
    std::optional<std::vector<int>> newSymbols(int round, bool free) const;
};

/// Hands a refill's list of new symbols back out the way it was built: per column, index = the new cell's order
/// from the top.
std::array<std::vector<int>, BAR_COUNT> spreadReData(const std::array<int, BAR_COUNT>& counts,
                                                     const std::vector<int>& values);

}  // namespace GameService007
