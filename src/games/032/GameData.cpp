/*
 * Gives the shared data class this game's own parts: the limits of a valid symbol, the decoding of
 * the board bytes and the board as a flat symbol list.
 */
#include "games/032/GameData.h"

#include "games/032/rules/Messages.h"

namespace GameService032 {

const GameCommon::DataCheckRule& GameData::checkRule() const {
    static const GameCommon::DataCheckRule rule{32, [](int symbol) { return symbol < 0 || symbol > kMaxSymbol; }};
    return rule;
}

bool GameData::ParseBoards(base::ByteArray& reader, ResultData& out) {
    // A short packet is refused before any byte is read, so `out` keeps its board.
    if (reader.available() < kBoardBytes) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(kBoardBytes), 0);
    for (auto& b : bytes) b = uint8_t(reader.readUnsignedByte());
    out.m_iAryiIconData = decodeBoard(bytes);
    return true;
}

std::vector<int> GameData::symbolsOf(const ResultData& result) const {
    return {result.m_iAryiIconData.begin(), result.m_iAryiIconData.end()};
}

}  // namespace GameService032
