/*
 * Converts between boards and packets of 4-bit values. Both directions go through cellOfStream, so
 * the column-wise order of the packet and the row-major order of a Board stay in step. Reading
 * checks lengths only; the range checks are separate calls for the caller to make.
 */
#include "games/015/rules/Messages.h"

#include <algorithm>

namespace GameService015 {

namespace {

/// The i-th value of 4 bits from `at`, high half first; 0 past the end.
int nibble(std::span<const uint8_t> packet, size_t at, int i) {
    // Two values share a byte: 0x5A gives 5 for an even i and 10 for the odd one after it.
    const size_t byte = at + size_t(i / 2);
    if (byte >= packet.size()) return 0;
    return i % 2 == 0 ? packet[byte] >> 4 : packet[byte] & 0x0F;
}

// Keeps the low 4 bits of each value. An odd number of values leaves the low half of the last byte
// 0, so 25 values take 13 bytes.
std::vector<uint8_t> pack(const std::vector<int32_t>& values) {
    std::vector<uint8_t> out((values.size() + 1) / 2, 0);
    for (size_t i = 0; i < values.size(); ++i) out[i / 2] |= uint8_t((values[i] & 0x0F) << (i % 2 == 0 ? 4 : 0));
    return out;
}

std::vector<int32_t> stream(const Board& board) {
    std::vector<int32_t> values(TOTAL_SLOT_NUM);
    // For example s = 7 reads cell 11, which is row 2, column 1.
    for (int s = 0; s < TOTAL_SLOT_NUM; ++s) values[size_t(s)] = board[size_t(cellOfStream(s))];
    return values;
}

}  // namespace

Board readLoginBoard(std::span<const uint8_t> packet) {
    Board board{};
    // The values start at byte 1, after the message id.
    for (int s = 0; s < TOTAL_SLOT_NUM; ++s) board[size_t(cellOfStream(s))] = nibble(packet, 1, s);
    return board;
}

std::optional<SpinResult> readResult(const base::protocol::SpinResultHead& head, std::span<const uint8_t> packet) {
    // The count may only be read once its two bytes are known to be there.
    if (packet.size() < size_t(kValuesAt)) return std::nullopt;
    const int count = int(base::protocol::readBigEndian(packet, kCountAt, 2));
    // A count of 27 needs 14 bytes of values. Extra bytes after them are accepted here.
    if (count < TOTAL_SLOT_NUM || packet.size() < size_t(kValuesAt + (count + 1) / 2)) return std::nullopt;
    SpinResult result;
    result.money = head.m_iFinalMoney;
    result.win = head.m_iWin;
    for (int s = 0; s < TOTAL_SLOT_NUM; ++s) result.board[size_t(cellOfStream(s))] = nibble(packet, kValuesAt, s);
    for (int s = TOTAL_SLOT_NUM; s < count; ++s) result.fillers.push_back(nibble(packet, kValuesAt, s));
    return result;
}

std::optional<SpinResult> readResult(std::span<const uint8_t> packet) {
    const auto head = base::protocol::SpinResultHead::parse(packet, kResultLength);
    return head ? readResult(*head, packet) : std::nullopt;
}

// Four bits can hold 8 to 15, which are no symbols, so a packet of the right length can still fail
// this.
bool boardInRange(const Board& board) {
    return std::all_of(board.begin(), board.end(), [](int s) { return s >= MIN_ICON && s <= MAX_ICON; });
}

bool valuesInRange(const SpinResult& result) {
    return boardInRange(result.board) && std::all_of(result.fillers.begin(), result.fillers.end(),
                                                     [](int s) { return s >= MIN_ICON && s <= MAX_ICON; });
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{base::protocol::kMsgLogin};
    const auto body = pack(stream(board));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> writeResultBody(const Board& board, std::span<const int32_t> fillers) {
    std::vector<int32_t> values = stream(board);
    values.insert(values.end(), fillers.begin(), fillers.end());
    std::vector<uint8_t> out;
    base::protocol::writeBigEndian(out, uint32_t(values.size()), 2);
    const auto body = pack(values);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace GameService015
