/*
 * Supplies game 017's own parts of the shared data handling: gathering login boards, parsing
 * records and listing symbols for the check.
 */
#include "games/017/GameData.h"

#include "games/017/rules/Messages.h"

namespace GameService017 {

void GameData::SetSpareData(const ResultData& login) {
    for (const Board& board : login.m_listAryiIconData) {
        // A board, its respin tag and the count grow together, so entry k of both lists belongs to
        // the same board.
        m_SpareResultData.m_listAryiIconData.push_back(board);
        m_SpareResultData.m_listIRespinTag.push_back(0);
        ++m_SpareResultData.DataCount;
    }
}

const GameCommon::DataCheckRule& GameData::checkRule() const {
    static const GameCommon::DataCheckRule rule{
        17, [](int symbol) { return symbol >= kSymbols && symbol != kLockedSeven; }};
    return rule;
}

bool GameData::ParseBoards(base::ByteArray& reader, ResultData& out) {
    return readRecords(reader.bytes(), reader.position(), out);
}

// Flattens the boards in order, so cell i of board b lands at kCells × b + i.
std::vector<int> GameData::symbolsOf(const ResultData& result) const {
    std::vector<int> symbols;
    for (const Board& board : result.m_listAryiIconData) symbols.insert(symbols.end(), board.begin(), board.end());
    return symbols;
}

}  // namespace GameService017
