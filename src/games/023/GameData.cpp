/*
 * Turns the bytes of a result into boards through decodeBody and lays their symbols out in one
 * list, board after board.
 */
#include "games/023/GameData.h"

#include "games/023/rules/Messages.h"

namespace GameService023 {

const GameCommon::DataCheckRule& GameData::checkRule() const {
    static const GameCommon::DataCheckRule rule{23, [](int symbol) { return symbol > kMaxSymbol; }};
    return rule;
}

bool GameData::ParseBoards(base::ByteArray& reader, ResultData& out) {
    // Takes everything left in the reader, so nothing can be read after it. The output is
    // overwritten even when no board is found and false returned.
    std::vector<uint8_t> body;
    while (reader.available() > 0) body.push_back(uint8_t(reader.readUnsignedByte()));
    out = decodeBody(body);
    return !out.m_iListAryIconData.empty();
}

std::vector<int> GameData::symbolsOf(const ResultData& result) const {
    std::vector<int> all;
    for (const Board& board : result.m_iListAryIconData) all.insert(all.end(), board.begin(), board.end());
    return all;
}

}  // namespace GameService023
