/*
 * Converts boards, bets and spin results to and from message bytes. The result and request readers
 * test the length before touching fixed positions and return nothing when it does not fit. They do
 * not judge the symbols, which is left to `boardInRange`. Bets have two forms: three-byte amounts
 * in a spin request, and a single 32-bit number counted in `UNIT_BET`.
 */
#include "games/029/rules/Messages.h"

#include <algorithm>
#include <array>

#include "games/common/rules/NibbleBoard.h"

namespace GameService029 {

namespace nb = GameCommon::NibbleBoard;
using namespace base::protocol;

std::vector<int32_t> readLoginBoard(std::span<const uint8_t> packet) {
    const auto cells = nb::decodeLogin<kCells>(packet);
    return {cells.begin(), cells.end()};
}

std::optional<SpinResult> readResult(const SpinResultHead& head, std::span<const uint8_t> packet) {
    if (packet.size() < size_t(kResultLength)) return std::nullopt;
    SpinResult result{head.m_iFinalMoney, head.m_iWin, {}};
    // The last cell is not among the nibbles; it has a whole byte of its own at `kLastCellAt`.
    const auto first = nb::readNibbles<kCells - 1>(packet, kBoardAt);
    result.board.assign(first.begin(), first.end());
    result.board.push_back(packet[size_t(kLastCellAt)]);
    return result;
}

std::optional<SpinResult> readResult(std::span<const uint8_t> packet) {
    const auto head = SpinResultHead::parse(packet, kResultLength);
    return head ? readResult(*head, packet) : std::nullopt;
}

bool boardInRange(const std::vector<int32_t>& board) {
    return board.size() == size_t(kCells) &&
           std::all_of(board.begin(), board.end(), [](int32_t s) { return inRange(s); });
}

std::optional<int32_t> refusalNumber(std::span<const uint8_t> packet) {
    if (packet.size() < size_t(kRefusalKeyLength)) return std::nullopt;
    uint32_t number = 0;
    // The highest byte comes first: a packet ending in 0, 0, 1, 2 gives 258. Beyond four bytes the
    // earlier ones shift out, so the last four decide.
    for (uint8_t byte : packet) number = (number << 8) | byte;
    return static_cast<int32_t>(number);
}

std::vector<uint8_t> writeRequest(Bets bets) {
    std::vector<uint8_t> out{kMsgSpin};
    // Three bytes hold at most 16777215; a larger bet is sent as that, and a negative one as 0.
    writeBigEndian(out, uint32_t(std::clamp(bets.left, 0, 0xFFFFFF)), 3);
    writeBigEndian(out, uint32_t(std::clamp(bets.right, 0, 0xFFFFFF)), 3);
    return out;
}

std::optional<Bets> readRequest(std::span<const uint8_t> request) {
    if (request.size() != size_t(kRequestLength) || request[0] != kMsgSpin) return std::nullopt;
    // The offsets mirror `writeRequest`: the type at 0, the left bet at 1 and the right bet at 4.
    return Bets{int32_t(readBigEndian(request, 1, 3)), int32_t(readBigEndian(request, 4, 3))};
}

int32_t packBets(Bets bets) {
    // Whole units only, 16 bits a side: 3 units left and 2 right give 3 * 65536 + 2 = 196610. Any
    // part below a unit is dropped.
    const uint32_t left = uint32_t(bets.left / UNIT_BET) & 0xFFFF, right = uint32_t(bets.right / UNIT_BET) & 0xFFFF;
    return static_cast<int32_t>((left << 16) | right);
}

Bets unpackBets(int32_t packed) {
    // The left half is read as signed and the right as unsigned, so 196610 gives 3 and 2 units
    // again.
    return {int32_t(int16_t(uint32_t(packed) >> 16)) * UNIT_BET, int32_t(uint32_t(packed) & 0xFFFF) * UNIT_BET};
}

Bets halvesOf(int64_t total) {
    const auto thousands = int32_t(total / UNIT_BET);
    // An odd unit goes to the left: 5 units split into 3 and 2. A remainder below one unit is
    // dropped.
    return {(thousands - thousands / 2) * UNIT_BET, thousands / 2 * UNIT_BET};
}

std::vector<uint8_t> writeLogin(const std::vector<int32_t>& board) {
    std::array<int, kCells> cells{};
    // Cells that a short board lacks stay 0, and extra ones are ignored.
    for (int i = 0; i < kCells && i < int(board.size()); ++i) cells[size_t(i)] = board[size_t(i)];
    return nb::writeLogin(cells);
}

std::vector<uint8_t> writeResultBody(const std::vector<int32_t>& board) {
    std::array<int, kCells - 1> first{};
    for (int i = 0; i < kCells - 1 && i < int(board.size()); ++i) first[size_t(i)] = board[size_t(i)];
    std::vector<uint8_t> out;
    nb::putNibbles(out, first);
    // The last cell is written only from a board of exactly `kCells`, otherwise as 0, so the body
    // keeps its length.
    out.push_back(uint8_t(board.size() == size_t(kCells) ? board.back() : 0));
    return out;
}

}  // namespace GameService029
