/*
 * Converts login and spin messages to boards in cell order and back. Reading and writing a spin
 * both go through cellOfStream, which keeps the two directions each other's inverse.
 */
#include "games/011/rules/Messages.h"

#include "games/common/rules/NibbleBoard.h"
#include "games/common/rules/PlainBoard.h"

namespace GameService011 {

std::optional<Board> readLoginBoard(std::span<const uint8_t> packet) {
    return GameCommon::PlainBoard::readLogin<MAX_UNIT>(packet);
}

std::vector<uint8_t> writeLogin(const Board& board) {
    return GameCommon::PlainBoard::writeLogin(board);
}

std::vector<int> readStream(std::span<const uint8_t> packet) {
    std::vector<int> symbols;
    // The end is tested on whole bytes, so two symbols of 15 in one byte would end the stream. A
    // packet no longer than the head gives an empty list.
    for (size_t at = kBoardOffset; at < packet.size() && packet[at] != kStreamEnd; ++at)
        for (int n = 0; n < 2; ++n)
            symbols.push_back(GameCommon::NibbleBoard::nibble(packet, at, n, GameCommon::NibbleBoard::kLowFirst));
    return symbols;
}

std::optional<SpinSymbols> readSymbols(std::span<const uint8_t> packet) {
    const std::vector<int> symbols = readStream(packet);
    if (symbols.size() < size_t(MAX_UNIT)) return std::nullopt;
    SpinSymbols out;
    // Symbol 0 lands in cell 2, the bottom of reel 0, and symbol 14 in cell 12, the top of reel 4.
    for (int n = 0; n < MAX_UNIT; ++n) out.board[size_t(cellOfStream(n))] = symbols[size_t(n)];
    out.extras.assign(symbols.begin() + MAX_UNIT, symbols.end());
    return out;
}

std::vector<uint8_t> writeSymbols(const Board& board, const std::vector<int>& extras) {
    std::vector<int> symbols(MAX_UNIT);
    for (int n = 0; n < MAX_UNIT; ++n) symbols[size_t(n)] = board[size_t(cellOfStream(n))];
    symbols.insert(symbols.end(), extras.begin(), extras.end());
    std::vector<uint8_t> out;
    GameCommon::NibbleBoard::putNibbles(out, symbols, GameCommon::NibbleBoard::kLowFirst);
    out.push_back(kStreamEnd);
    return out;
}

}  // namespace GameService011
