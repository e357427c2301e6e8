/*
 * Turns login and result bytes into boards and back; byteAt gives 0 past the end, so a short
 * message never reads outside its span.
 */
#include "games/033/rules/Messages.h"

namespace GameService033 {

namespace {

int byteAt(std::span<const uint8_t> bytes, size_t at) {
    return at < bytes.size() ? bytes[at] : 0;  // reads past the end give 0
}

}  // namespace

Login decodeLogin(std::span<const uint8_t> message) {
    // Byte 0 is the message's own number, so the meter is at 1 and the cells at 2 to 4.
    Login login;
    login.count = byteAt(message, 1);
    for (int cell = 0; cell < kCells; ++cell) login.cells[size_t(cell)] = byteAt(message, size_t(2 + cell));
    return login;
}

std::vector<uint8_t> writeLogin(const Login& login) {
    std::vector<uint8_t> out{11, uint8_t(login.count)};
    for (const int cell : login.cells) out.push_back(uint8_t(cell));
    out.push_back(0);
    return out;
}

bool readBoards(std::span<const uint8_t> bytes, size_t at, ResultData& out) {
    out = ResultData{};
    out.m_byCount = uint8_t(byteAt(bytes, at++));
    // Three cells are enough to start a board: 7 bytes after the meter give two boards, the second
    // with rate 0.
    while (at + size_t(kCells) <= bytes.size()) {
        Board board{};
        for (int& cell : board) cell = bytes[at++];
        out.m_iListAryIconData.push_back(board);
        out.m_iListRate.push_back(byteAt(bytes, at++));
    }
    if (out.m_iListAryIconData.empty()) return false;
    out.m_bPreRepot = preReportOf(out.m_iListAryIconData[0]);
    return true;
}

std::vector<uint8_t> writeBoards(int count, const std::vector<Board>& boards, const std::vector<int>& rates) {
    std::vector<uint8_t> out{uint8_t(count)};
    for (size_t i = 0; i < boards.size(); ++i) {
        for (const int cell : boards[i]) out.push_back(uint8_t(cell));
        // A board without a rate is written with 1, which leaves a score as it is when multiplied.
        out.push_back(uint8_t(i < rates.size() ? rates[i] : 1));
    }
    return out;
}

}  // namespace GameService033
