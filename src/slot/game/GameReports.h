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

/// How a game's win report joins its parts: with nothing between them, or with a space before each bracketed head
/// after the first. Each game keeps its own.
enum class ReportGap { None, Space };
/// The text of a win that differs from the server's: "[client] Win:" + the client's win + " Bet:" + the bet +
/// "[Service] Win:" + the server's win + "[Game] Packet:" + the packet as text, the numbers in decimal.
std::string winMismatchText(int64_t clientWin, int64_t bet, int64_t serverWin, std::span<const uint8_t> packet,
                            ReportGap gap = ReportGap::None);
/// Reports a win that differs from the server's with that text, under `winTrace`. The game plays on with its own win.
void reportWinMismatch(int32_t gameNo, int64_t clientWin, int64_t bet, int64_t serverWin,
                       std::span<const uint8_t> packet, ReportGap gap = ReportGap::None);

}  // namespace slot
