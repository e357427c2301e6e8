/*
 * Keeps the last result and a spare one, and turns incoming bytes into boards. A login fills both
 * results, and a later parse refreshes only the spare's meter before reading.
 */
#include "games/033/GameData.h"

#include "games/033/rules/Messages.h"

namespace GameService033 {

void GameData::SetSpareData(const ResultData& login, int serviceCode) {
    m_iServiceCode = serviceCode;
    m_rule.gameNo = serviceCode;
    const Board board = login.m_iListAryIconData.empty() ? Board{} : login.m_iListAryIconData[0];
    // Only the low byte of each cell is kept here, while the spare result gets the board unmasked.
    for (int i = 0; i < kCells; ++i) m_iAryInitData[size_t(i)] = board[size_t(i)] & 0xFF;
    ResultData spare;
    spare.m_iListAryIconData.push_back(board);
    spare.m_byCount = login.m_byCount;
    m_SpareResultData = spare;
    m_ResultData = spare;
}

bool GameData::ParseBoards(base::ByteArray& reader, ResultData& out) {
    // The meter shown now (a full one has been cleared by its free game).
    m_SpareResultData.m_byCount = m_ResultData.m_byCount >= kMeterCells ? 0 : m_ResultData.m_byCount;
    return readBoards(reader.bytes(), reader.position(), out);
}

// Joins the boards end to end in their order, so two three-cell boards give six values.
std::vector<int> GameData::symbolsOf(const ResultData& result) const {
    std::vector<int> cells;
    for (const Board& board : result.m_iListAryIconData) cells.insert(cells.end(), board.begin(), board.end());
    return cells;
}

}  // namespace GameService033
