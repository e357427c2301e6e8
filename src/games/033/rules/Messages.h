#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "games/033/rules/Rules.h"

namespace GameService033 {

/// The login [11, count, 4 bytes]: the bull meter, then cells 0, 1 and 2 (the fourth byte is not used). A cell of 1
/// to 15 rests on its symbol; 0 or 16 to 255 rests with the line between the pictures of its high nibble (above)
/// and its low nibble (below).
inline constexpr int kLoginBytes = 1 + 4;
struct Login {
    int count = 0;
    Board cells{};
};
Login decodeLogin(std::span<const uint8_t> message);
std::vector<uint8_t> writeLogin(const Login& login);
/// A cell of the login that rests between two pictures (each 0 to 15).
inline constexpr int betweenPictures(int above, int below) {
    return (above & 0x0F) << 4 | (below & 0x0F);
}

/// A result's bytes after the head: the bull meter, then four bytes a board (cells 0, 1, 2 and its rate). Board 0 is
/// the spin's, the others the free spins. A missing rate reads 0; one or two stray bytes at the end are ignored.
/// A result without a whole board 0 is not whole (false).
bool readBoards(std::span<const uint8_t> bytes, size_t at, ResultData& out);
std::vector<uint8_t> writeBoards(int count, const std::vector<Board>& boards, const std::vector<int>& rates);

}  // namespace GameService033
