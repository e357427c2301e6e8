#include "games/009/rules/Messages.h"

#include "games/common/rules/NibbleBoard.h"

namespace GameService009 {

using GameCommon::NibbleBoard::nibble;
using GameCommon::NibbleBoard::putNibbles;

Board decodeLogin(std::span<const uint8_t> message) {
    return GameCommon::NibbleBoard::decodeLogin<kCells>(message);
}

std::vector<uint8_t> writeLogin(const Board& board) {
    return GameCommon::NibbleBoard::writeLogin(board);
}

ResultData decodeRounds(std::span<const uint8_t> bytes) {
    ResultData result;
    for (size_t at = 0; at + size_t(kRoundBytes) <= bytes.size(); at += size_t(kRoundBytes)) {
        Board board{};
        for (int k = 0; k < kCells; ++k) board[size_t(m_TransData[size_t(k)])] = nibble(bytes, at, k);
        Rates rates{};
        for (int h = 0; h < kHeads; ++h) rates[size_t(h)] = bytes[at + size_t(kBoardBytes + h)];
        result.m_listAryiIconData.push_back(board);
        result.m_listAryiRateData.push_back(rates);
    }
    result.DataCount = int(result.m_listAryiIconData.size());
    return result;
}

std::vector<uint8_t> encodeRound(const Board& board, const Rates& rates) {
    std::array<int, kCells> nibbles{};
    for (int k = 0; k < kCells; ++k) nibbles[size_t(k)] = board[size_t(m_TransData[size_t(k)])];
    std::vector<uint8_t> out;
    putNibbles(out, nibbles);
    for (int rate : rates) out.push_back(uint8_t(rate));
    return out;
}

}  // namespace GameService009
