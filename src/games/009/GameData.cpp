/*
 * Supplies the parts of the common data handling that are particular to game 009: decoding the
 * rounds, the limits for the check and the spare boards. ParseBoards judges the decoded rounds
 * against m_iBetMoney, so the bet must be set before a result is parsed.
 */
#include "games/009/GameData.h"

#include "games/009/rules/Messages.h"

namespace GameService009 {

void GameData::SetSpareData(const ResultData& login) {
    Rates ones{};
    ones.fill(1);
    for (const Board& board : login.m_listAryiIconData) {
        m_SpareResultData.m_listAryiIconData.push_back(board);
        m_SpareResultData.m_listAryiRateData.push_back(ones);
    }
}

const GameCommon::DataCheckRule& GameData::checkRule() const {
    // The predicate returns true for a symbol that fails.
    static const GameCommon::DataCheckRule rule{9, [](int symbol) { return symbol < 0 || symbol > kMaxSymbol; }, true};
    return rule;
}

bool GameData::ParseBoards(base::ByteArray& reader, ResultData& out) {
    const std::span<const uint8_t> bytes(reader.bytes());
    const size_t at = reader.position();
    // The bounds test gives the decoder an empty span when the reader already stands at the end.
    out = decodeRounds(at < bytes.size() ? bytes.subspan(at) : std::span<const uint8_t>{});
    // The presentation cascades each entry into the round after it: a result that does not promise one is not played.
    return roundsHold(m_iBetMoney, out);
}

std::vector<int> GameData::symbolsOf(const ResultData& result) const {
    std::vector<int> symbols;
    for (const Board& board : result.m_listAryiIconData) symbols.insert(symbols.end(), board.begin(), board.end());
    return symbols;
}

}  // namespace GameService009
