/*
 * Cuts one spin result's value list into a first board and a run of extra 19-value blocks, then
 * serves those blocks by number as refill symbols or as whole boards. ParseGameData has to come
 * first, since it fills the blocks and their count. A refill also needs setDataLength beforehand,
 * because newSymbols reads the stored needs to choose its cells. spreadReData later turns such a
 * flat list back into columns.
 */
#include "games/007/rules/GameData.h"

#include <algorithm>

namespace GameService007 {

Board GameData::boardOf(const Block& block) {
    Board board{};
    // Value 6 of a block, for example, is row 1 of column 2; values 16 to 18 are not copied.
    for (int column = 0; column < BAR_COUNT; ++column)
        for (int row = 0; row < BAR_UNIT; ++row) board[size_t(cellOf(column, row))] = block[size_t(row * 4 + column)];
    return board;
}

std::optional<Board> GameData::ParseGameData(std::vector<int> values) {
    for (int& v : values)
        if (v > 9) v %= 10;
    if (values.size() < size_t(ROUND_COUNT)) {
        setExtraData({});
        return std::nullopt;
    }
    Block first{};
    std::copy_n(values.begin(), ROUND_COUNT, first.begin());
    setExtraData(values);
    return boardOf(first);
}

void GameData::setExtraData(const std::vector<int>& values) {
    m_iExtraResult.clear();
    // The size test keeps the unsigned subtraction from wrapping on a short list. 60 values leave
    // 41 here, which make 2 blocks, and the last 3 are dropped.
    const size_t rest = values.size() > size_t(ROUND_COUNT) ? values.size() - ROUND_COUNT : 0;
    const size_t blocks = rest / ROUND_COUNT;
    for (size_t k = 0; k < blocks; ++k) {
        Block block{};
        std::copy_n(values.begin() + std::ptrdiff_t(ROUND_COUNT * (k + 1)), ROUND_COUNT, block.begin());
        m_iExtraResult.push_back(block);
    }
    m_iDataCount = int(blocks);
}

bool GameData::CheckReData() const {
    if (m_iDataCount <= 0) return false;
    return std::any_of(m_iAryReData.begin(), m_iAryReData.end(), [](const auto& need) { return !need.empty(); });
}

std::optional<std::vector<int>> GameData::newSymbols(int round, bool free) const {
    if (round < 0 || round >= m_iDataCount || m_iExtraResult.empty()) return std::nullopt;
    if (!CheckReData()) return std::nullopt;
    const Block& block = m_iExtraResult[size_t(round)];
    std::vector<int> out;
    // With needs of 2, 0, 1, 0 the list is column 0 row 1, column 0 row 0, column 2 row 0. In the
    // free rounds column 0 gives rows 2 and 1 instead.
    for (int k = 4; k >= 1; --k)
        for (int column = 0; column < BAR_COUNT; ++column) {
            if (int(m_iAryReData[size_t(column)].size()) < k) continue;
            const bool corner = free && (column == 0 || column == 3);
            const int row = corner ? k : k - 1;
            // A corner column needs at most two cells, so its row stays inside the board.
            out.push_back(row < BAR_UNIT ? block[size_t(row * 4 + column)] : 0);
        }
    return out;
}

std::optional<std::vector<int>> GameData::getReData(int round) const {
    return newSymbols(round, false);
}

std::optional<std::vector<int>> GameData::getFreeData(int round) const {
    return newSymbols(round, true);
}

std::optional<Board> GameData::getFreeStartData(int round) const {
    if (round < 0 || round >= m_iDataCount || size_t(round) >= m_iExtraResult.size()) return std::nullopt;
    return boardOf(m_iExtraResult[size_t(round)]);
}

std::array<std::vector<int>, BAR_COUNT> spreadReData(const std::array<int, BAR_COUNT>& counts,
                                                     const std::vector<int>& values) {
    std::array<std::vector<int>, BAR_COUNT> out;
    for (int column = 0; column < BAR_COUNT; ++column) out[size_t(column)].assign(size_t(counts[size_t(column)]), 0);
    size_t next = 0;
    // The loops must run in the same order as in newSymbols, or symbols land in the wrong cells.
    // Counts 2, 0, 1, 0 with values 5, 3, 4 give column 0 the cells 3, 5 and column 2 the cell 4;
    // a cell left without a value stays 0.
    for (int k = 4; k >= 1; --k)
        for (int column = 0; column < BAR_COUNT; ++column)
            if (counts[size_t(column)] >= k && next < values.size())
                out[size_t(column)][size_t(k - 1)] = values[next++];
    return out;
}

}  // namespace GameService007
