#pragma once
#include <cstdint>

namespace Lobby {

/// One of the player's trophy records.
struct CTrophyPacket {
    uint32_t m_iTrophyNum = 0;  // the achievement table's key
    uint8_t m_iState = 0;       // 0 in progress, 1 claimable, 2 claimed
    int32_t m_iNo = 0;          // its index in the player's list, set when sorted for display
    int32_t m_iIconNo = 0;      // the trophy number's second and third decimal digits (10512 gives 5)
    uint32_t m_iProgress = 0;
};

}  // namespace Lobby
