#pragma once
#include <cstdint>

namespace server {

/// The small seeded random source of the practice server's made-up doings (chat lines, friend requests, big-win
/// notices, daily prizes): the same seed gives the same run. Not for anything a player could bet on.
class Xorshift {
public:
    explicit Xorshift(uint64_t seed) : m_state(seed | 1) {}  // never 0, which would stay 0
    uint64_t operator()() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }

private:
    uint64_t m_state;
};

}  // namespace server
