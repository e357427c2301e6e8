#include "games/012/rules/Messages.h"

#include <algorithm>

#include "base/protocol/GameMessages.h"

namespace GameService012 {

namespace {

int byteAt(std::span<const uint8_t> bytes, size_t at) {
    return at < bytes.size() ? bytes[at] : 0;  // reads past the end give 0
}

/// Nibble n of a stream from `at`, low nibble first.
int streamNibble(std::span<const uint8_t> bytes, size_t at, int n) {
    const int byte = byteAt(bytes, at + size_t(n / 2));
    return n % 2 == 0 ? byte & 0x0F : byte >> 4;
}

/// Reads one round at `at` and moves `at` past it.
Round readRound(std::span<const uint8_t> bytes, size_t& at) {
    const int count = byteAt(bytes, at++);
    Round round;
    for (int cell = 0; cell < kCells; ++cell) round.board[size_t(cell)] = streamNibble(bytes, at, cell);
    for (int n = kCells; n < count; ++n) round.respins.push_back(streamNibble(bytes, at, n));
    at += count <= kCells + 1 ? 8 : size_t((count + 1) / 2);
    return round;
}

void writeRound(std::vector<uint8_t>& out, const Round& round) {
    const size_t respins = std::min(round.respins.size(), size_t(kMostRespinSymbols));
    const int count = kCells + int(respins);
    out.push_back(uint8_t(count));
    const size_t bytes = count <= kCells + 1 ? 8 : size_t((count + 1) / 2);
    std::vector<uint8_t> stream(bytes, 0);
    const auto nibble = [&](int n) { return n < kCells ? round.board[size_t(n)] : round.respins[size_t(n - kCells)]; };
    for (int n = 0; n < count; ++n) {
        const int value = nibble(n) & 0x0F;
        stream[size_t(n / 2)] |= uint8_t(n % 2 == 0 ? value : value << 4);
    }
    out.insert(out.end(), stream.begin(), stream.end());
}

}  // namespace

Board decodeLogin(std::span<const uint8_t> message) {
    Board b{};
    for (int cell = 0; cell < kCells - 1; ++cell) {
        const int byte = byteAt(message, size_t(1 + cell / 2));
        b[size_t(cell)] = cell % 2 == 0 ? byte >> 4 : byte & 0x0F;
    }
    b[kCells - 1] = byteAt(message, kLoginBytes) & 0x0F;
    return b;
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{base::protocol::kMsgLogin};
    for (int cell = 0; cell < kCells - 1; cell += 2)
        out.push_back(uint8_t((board[size_t(cell)] & 0x0F) << 4 | (board[size_t(cell + 1)] & 0x0F)));
    out.push_back(uint8_t(board[kCells - 1] & 0x0F));
    return out;
}

ResultData readRounds(std::span<const uint8_t> bytes, size_t at) {
    ResultData result;
    Round base = readRound(bytes, at);
    result.m_iListAryIconData.push_back(base.board);
    result.m_ilistReIconData = std::move(base.respins);
    if (at >= bytes.size() || bytes[at] != kFreeGamesMarker) return result;
    ++at;
    const int records = byteAt(bytes, at++);
    for (int i = 0; i < records; ++i) {
        Round round = readRound(bytes, at);
        result.m_listAryiFreeIconData.push_back({round.board});
        result.m_listiFreeReIconData.push_back(std::move(round.respins));
    }
    return result;
}

std::vector<uint8_t> writeRounds(const Round& base, std::span<const Round> freeGames) {
    std::vector<uint8_t> out;
    writeRound(out, base);
    if (freeGames.empty()) return out;
    out.push_back(kFreeGamesMarker);
    out.push_back(uint8_t(freeGames.size()));
    for (const Round& round : freeGames) writeRound(out, round);
    return out;
}

}  // namespace GameService012
