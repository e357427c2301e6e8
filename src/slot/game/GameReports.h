#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace slot {

/// The trace of a game's report of a packet it cannot read: "GameService" + the three-digit game number +
/// "封包解析錯誤".
std::string packetTrace(int32_t gameNo);
/// The trace of a game's report of a win that differs from the server's: "GameSrvice" + the three-digit game number
/// + "盤面計算錯誤".
std::string winTrace(int32_t gameNo);
/// The packet as report text: "[" + its bytes in decimal joined by ", " + "]".
std::string packetText(std::span<const uint8_t> packet);
/// Reports a packet the game cannot read: "[Packet] : " + the packet as text, under `packetTrace`. The game plays
/// on with what it falls back to.
void reportBadPacket(int32_t gameNo, std::span<const uint8_t> packet);

}  // namespace slot
