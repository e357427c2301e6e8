/*
 * Converts between boards of symbols and the bytes that carry them, for the login and for a spin's
 * records. Reading a spin takes two passes: the bytes are first split into raw boards of wire
 * numbers, then turned into symbols in order, since a 0 copies from the board converted just
 * before. Writing packs a respin's two boards into one record, which the reader splits again.
 */
#include "games/017/rules/Messages.h"

#include "base/protocol/GameMessages.h"

namespace GameService017 {

namespace {

int byteAt(std::span<const uint8_t> bytes, size_t at) {
    return at < bytes.size() ? bytes[at] : 0;  // reads past the end give 0
}

uint8_t wire(int symbol) {
    return symbol == kLockedSeven ? kWireLockedSeven : uint8_t(symbol + 1);
}

}  // namespace

Board decodeLogin(std::span<const uint8_t> message) {
    Board b{};
    for (int cell = 0; cell < kCells; ++cell) b[size_t(cell)] = byteAt(message, size_t(2 + cell)) - 1;
    return b;
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{base::protocol::kMsgLogin, 0};
    for (const int s : board) out.push_back(wire(s));
    return out;
}

bool readRecords(std::span<const uint8_t> bytes, size_t at, ResultData& out) {
    out = {};
    std::vector<Board> raw;
    // The first test keeps the unsigned subtraction from wrapping when `at` lies past the end; the
    // second asks for a tag and nine cells, so a shorter tail is ignored.
    while (at < bytes.size() && bytes.size() - at > size_t(kCells)) {
        const int tag = bytes[at];
        Board before{}, after{};
        for (int cell = 0; cell < kCells; ++cell) {
            const int b = bytes[at + 1 + size_t(cell)];
            if (tag == 0 || b < 8) {
                before[size_t(cell)] = after[size_t(cell)] = b;
            } else if (b == kWireLockedSeven) {
                before[size_t(cell)] = kLockedSeven;
                after[size_t(cell)] = 0;
            } else {
                // 0x53 gives 3 before and 5 after, symbols 2 and 4; 0x09 gives 9 before and 0
                // after, so the 8 is kept.
                before[size_t(cell)] = b & 0x0F;
                after[size_t(cell)] = b >> 4;
            }
        }
        raw.push_back(before);
        out.m_listIRespinTag.push_back(tag == 0 ? 0 : 1);
        if (tag != 0) {
            raw.push_back(after);
            out.m_listIRespinTag.push_back(0);
        }
        at += size_t(kRecordBytes);
    }
    if (raw.empty()) return false;
    for (size_t k = 0; k < raw.size(); ++k) {
        Board board{};
        for (int cell = 0; cell < kCells; ++cell) {
            const int n = raw[k][size_t(cell)];
            if (n == 0) {
                if (k == 0) return false;  // nothing before the first board to keep
                // Board k - 1 is already converted, so a kept cell carries on through several
                // boards and is not lowered by 1 again.
                board[size_t(cell)] = out.m_listAryiIconData[k - 1][size_t(cell)];
            } else {
                board[size_t(cell)] = n == kLockedSeven ? kLockedSeven : n - 1;
            }
        }
        out.m_listAryiIconData.push_back(board);
    }
    for (const uint8_t tag : out.m_listIRespinTag) out.DataCount += tag == 0;
    return true;
}

std::vector<uint8_t> writeRounds(std::span<const Round> rounds) {
    std::vector<uint8_t> out;
    for (const Round& round : rounds) {
        out.push_back(round.respun ? 1 : 0);
        for (int cell = 0; cell < kCells; ++cell) {
            const int before = round.board[size_t(cell)];
            if (!round.respun) {
                out.push_back(wire(before));
                continue;
            }
            const int after = round.after[size_t(cell)];
            // An 8 on both boards would pack to 0x99, the byte of the held seven, so a special
            // that stays is sent as one number.
            if (before == kLockedSeven || (before == after && isSpecial(before)))
                out.push_back(wire(before));
            else
                out.push_back(uint8_t(wire(after) << 4 | wire(before)));
        }
    }
    return out;
}

}  // namespace GameService017
