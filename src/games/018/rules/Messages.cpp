/*
 * Converts boards and supply values to and from packets, two values to a byte. Readers return
 * nothing when the bytes are too short; they do not check that values are symbols, which
 * valuesInRange does separately.
 */
#include "games/018/rules/Messages.h"

#include <algorithm>

namespace GameService018 {

// The high half of a byte comes first. An odd count leaves the last value a whole byte to itself,
// unshifted: 0x12 0x03 with a count of 3 reads as 1, 2, 3. A board of 49 takes 25 bytes.
std::optional<std::vector<int>> readValues(std::span<const uint8_t> bytes, size_t at, int count) {
    if (count < 0 || bytes.size() < at + size_t(count + 1) / 2) return std::nullopt;
    std::vector<int> values(static_cast<size_t>(count));
    for (int n = 0; n < count; ++n) {
        const uint8_t byte = bytes[at + size_t(n / 2)];
        if (n % 2 == 1)
            values[size_t(n)] = byte & 0x0F;
        else
            values[size_t(n)] = n == count - 1 ? byte : byte >> 4;
    }
    return values;
}

void writeValues(std::vector<uint8_t>& out, std::span<const int> values) {
    const size_t first = out.size();
    out.resize(first + (values.size() + 1) / 2, 0);
    for (size_t n = 0; n < values.size(); ++n) {
        const auto value = uint8_t(values[n]);
        uint8_t& byte = out[first + n / 2];
        // The even value before it has already set the byte, so the odd one only adds its low
        // half.
        if (n % 2 == 1)
            byte |= value & 0x0F;
        else
            byte = n == values.size() - 1 ? value : uint8_t(value << 4);
    }
}

// Values start at 1 because the message id takes byte 0.
std::optional<Board> readLoginBoard(std::span<const uint8_t> packet) {
    const auto values = readValues(packet, 1, MAX_UNIT);
    if (!values) return std::nullopt;
    Board board{};
    std::copy(values->begin(), values->end(), board.begin());
    return board;
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{base::protocol::kMsgLogin};
    writeValues(out, board);
    return out;
}

std::optional<SpinValues> readResultValues(std::span<const uint8_t> packet) {
    if (packet.size() < size_t(kValuesAt)) return std::nullopt;
    const int count = int(base::protocol::readBigEndian(packet, kCountAt, 2));
    // A smaller count could not fill the board, and the copies below would run past the values. A
    // count of 60 leaves 11 for the supply.
    if (count < MAX_UNIT) return std::nullopt;
    const auto values = readValues(packet, kValuesAt, count);
    if (!values) return std::nullopt;
    SpinValues out;
    std::copy(values->begin(), values->begin() + MAX_UNIT, out.board.begin());
    out.supply.assign(values->begin() + MAX_UNIT, values->end());
    return out;
}

bool valuesInRange(const SpinValues& values) {
    return std::all_of(values.board.begin(), values.board.end(), isValue) &&
           std::all_of(values.supply.begin(), values.supply.end(), isValue);
}

// Board and supply are packed as one list; packed apart, the board's 49th value would take a whole
// byte and shift the supply.
std::vector<uint8_t> writeResultBody(const Board& board, std::span<const int> supply) {
    std::vector<int> values(board.begin(), board.end());
    values.insert(values.end(), supply.begin(), supply.end());
    std::vector<uint8_t> out{0, 0};
    base::protocol::writeBigEndian(out, uint32_t(values.size()), 2);
    writeValues(out, values);
    return out;
}

}  // namespace GameService018
