#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace slot {

/// A score report as the main service files it: its content and its trace.
struct ScoreReport {
    std::string content;
    std::string trace;
};

/// The trace of a game's report of a packet it cannot read: "GameService" + the three-digit game number +
/// "封包解析錯誤".
std::string packetTrace(int32_t gameNo);
/// The trace of a game's report of a win that differs from the server's: "GameSrvice" + the three-digit game number
/// + "盤面計算錯誤".
std::string winTrace(int32_t gameNo);
/// The trace of a game's report of a symbol outside its pictures and pays: "GameSrvice" + the three-digit game
/// number + "Icon超出範圍".
std::string symbolTrace(int32_t gameNo);
/// The packet as report text: "[" + its bytes in decimal joined by ", " + "]".
std::string packetText(std::span<const uint8_t> packet);

/// How a game's win report lays out its parts. Each game keeps its own.
enum class ReportForm {
    Packed,    // "[client] Win:" win " Bet:" bet "[Service] Win:" server win "[Game] Packet:" packet
    Spaced,    // the same with a space before each bracketed head after the first
    BetFirst,  // "[client] Bet:" bet "[client] Win:" win "[Service] Win:" server win "[Game] Packet:" packet
};
/// The text of a win that differs from the server's, the numbers in decimal and the packet as text.
std::string winMismatchText(int64_t clientWin, int64_t bet, int64_t serverWin, std::span<const uint8_t> packet,
                            ReportForm form = ReportForm::Packed);

/// A packet the game cannot read: "[Packet] : " + the packet as text, under `packetTrace`.
ScoreReport badPacketReport(int32_t gameNo, std::span<const uint8_t> packet);
/// A symbol the game cannot show or pay: "[Game] Packet:" + the packet as text, under `symbolTrace`.
ScoreReport symbolReport(int32_t gameNo, std::span<const uint8_t> packet);
/// A win that differs from the server's: `winMismatchText`, under `winTrace`.
ScoreReport winMismatchReport(int32_t gameNo, int64_t clientWin, int64_t bet, int64_t serverWin,
                              std::span<const uint8_t> packet, ReportForm form = ReportForm::Packed);
/// Files a score report with the main service.
void fileReport(const ScoreReport& report);

/// Reports a packet the game cannot read (`badPacketReport`). The game plays on with what it falls back to.
void reportBadPacket(int32_t gameNo, std::span<const uint8_t> packet);
/// Reports a win that differs from the server's (`winMismatchReport`). The game plays on with its own win.
void reportWinMismatch(int32_t gameNo, int64_t clientWin, int64_t bet, int64_t serverWin,
                       std::span<const uint8_t> packet, ReportForm form = ReportForm::Packed);

}  // namespace slot
