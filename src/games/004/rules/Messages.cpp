/*
 * Translates between packet bytes and boards with their line codes, and works out the code a line
 * earns. Reading only guards the length and copies values as they are, so a caller that needs
 * legal symbols or codes runs the range checks afterwards. The writers lay out cells and codes in
 * the order the readers expect.
 */
#include "games/004/rules/Messages.h"

#include <algorithm>

namespace GameService004 {

Board readLoginBoard(std::span<const uint8_t> packet) {
    Board board{};
    // Byte 0 is the message number, so cell n sits at byte n + 1; a packet of 4 bytes fills cells
    // 0 to 2 and leaves 0 in the rest, which boardInRange then refuses.
    for (int cell = 0; cell < kCells; ++cell)
        board[cell] = static_cast<size_t>(cell + 1) < packet.size() ? packet[cell + 1] : 0;
    return board;
}

bool boardInRange(const Board& board) {
    return std::all_of(board.begin(), board.end(), isSymbol);
}

std::optional<SpinResult> readResult(std::span<const uint8_t> packet) {
    const auto head = base::protocol::SpinResultHead::parse(packet, kResultLength);
    return head ? readResult(*head, packet) : std::nullopt;
}

std::optional<SpinResult> readResult(const base::protocol::SpinResultHead& head, std::span<const uint8_t> packet) {
    // The head may have been parsed without this length check, and the loops below index the
    // packet directly.
    if (static_cast<int>(packet.size()) < kResultLength) return std::nullopt;
    SpinResult result;
    result.money = head.m_iFinalMoney;
    result.win = head.m_iWin;
    for (int cell = 0; cell < kCells; ++cell) result.board[cell] = packet[kBoardAt + cell];
    for (int line = 0; line < kLines; ++line) result.codes[line] = packet[kCodesAt + line];
    return result;
}

bool valuesInRange(const SpinResult& result) {
    return boardInRange(result.board) && std::all_of(result.codes.begin(), result.codes.end(), [](int code) {
               return code >= MIN_LINE_CODE && code <= MAX_LINE_CODE;
           });
}

int lineCodeOf(const Board& board, int line) {
    if (line < 0 || line >= kLines) return 0;
    const auto& cells = kLineCells[line];
    const int a = board[cells[0]], b = board[cells[1]], c = board[cells[2]];
    const auto all = [&](auto test) { return test(a) && test(b) && test(c); };
    if (a == b && b == c && a >= kCherry && a <= kBlue7) return a;
    if (a == b && b == c && a == kBonus) return 11;
    // Runs before the cherry test, so cherry, cherry, orange gives 14, while cherry, cherry, bell
    // falls through to 13 and cherry, bell, cherry gives 12.
    if (all(isFruit)) return 14;
    if (all(isBar)) return 15;
    if (a == kCherry) return b == kCherry ? 13 : 12;
    return 0;
}

LineCodes lineCodesOf(const Board& board) {
    LineCodes codes{};
    for (int line = 0; line < kLines; ++line) codes[line] = lineCodeOf(board, line);
    return codes;
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{kMsgLogin};
    for (const int s : board) out.push_back(static_cast<uint8_t>(s));
    return out;
}

std::vector<uint8_t> writeResultBody(const Board& board, const LineCodes& codes) {
    std::vector<uint8_t> out;
    for (const int s : board) out.push_back(static_cast<uint8_t>(s));
    for (const int code : codes) out.push_back(static_cast<uint8_t>(code));
    return out;
}

}  // namespace GameService004
