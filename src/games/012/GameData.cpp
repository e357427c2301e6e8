/*
 * Fills the game's result from a message and supplies what the shared symbol check needs: the
 * rule, which flags symbols above kMaxSymbol, and the flat list of symbols to test.
 */
#include "games/012/GameData.h"

#include "games/012/rules/Messages.h"

namespace GameService012 {

void GameData::SetSpareData(const ResultData& login) {
    for (const Board& board : login.m_iListAryIconData) m_SpareResultData.m_iListAryIconData.push_back(board);
}

const GameCommon::DataCheckRule& GameData::checkRule() const {
    // An empty cell of a respin board passes.
    static const GameCommon::DataCheckRule rule{12, [](int symbol) { return symbol > kMaxSymbol; }};
    return rule;
}

bool GameData::ParseBoards(base::ByteArray& reader, ResultData& out) {
    const auto bytes = reader.bytes();
    const size_t at = reader.position();
    if (bytes.size() < size_t(kResultLength)) return false;
    // The rounds are stored before their number is judged, so a false return can leave out already
    // changed.
    out = readRounds(bytes, at);
    return int(out.m_listAryiFreeIconData.size()) == expectedFreeGames(out);
}

std::vector<int> GameData::symbolsOf(const ResultData& result) const {
    std::vector<int> symbols;
    for (const Board& board : result.m_iListAryIconData) symbols.insert(symbols.end(), board.begin(), board.end());
    return symbols;
}

}  // namespace GameService012
