/*
 * Formats a disputed packet or win into a content text and a trace text and hands the pair to the
 * main service. The builders only compose strings, so a report can be inspected without sending
 * it; `fileReport` is the single step that sends. No state is kept between calls.
 */
#include "slot/game/GameReports.h"

#include <fmt/format.h>

#include "core/util/CArrays.h"
#include "flow/dispatch/MainService.h"

namespace slot {

std::string packetTrace(int32_t gameNo) {
    // The number is padded to three digits, so game 7 gives "GameService007"; a number above 999
    // keeps all its digits.
    return fmt::format("GameService{:03}封包解析錯誤", gameNo);
}

std::string winTrace(int32_t gameNo) {
    return fmt::format("GameSrvice{:03}盤面計算錯誤", gameNo);
}

std::string symbolTrace(int32_t gameNo) {
    return fmt::format("GameSrvice{:03}Icon超出範圍", gameNo);
}

std::string packetText(std::span<const uint8_t> packet) {
    return core::CArrays::ToString(packet);
}

std::string winMismatchText(int64_t clientWin, int64_t bet, int64_t serverWin, std::span<const uint8_t> packet,
                            ReportForm form) {
    if (form == ReportForm::BetFirst)
        return fmt::format("[client] Bet:{}[client] Win:{}[Service] Win:{}[Game] Packet:{}", bet, clientWin, serverWin,
                           packetText(packet));
    const char* space = form == ReportForm::Spaced ? " " : "";
    // Win 50, bet 10 and server win 40 give "[client] Win:50 Bet:10 [Service] Win:40 [Game]
    // Packet:" when spaced. Packed drops the blanks before "[Service]" and "[Game]" but keeps the
    // one before "Bet:".
    return fmt::format("[client] Win:{} Bet:{}{}[Service] Win:{}{}[Game] Packet:{}", clientWin, bet, space, serverWin,
                       space, packetText(packet));
}

ScoreReport badPacketReport(int32_t gameNo, std::span<const uint8_t> packet) {
    return {"[Packet] : " + packetText(packet), packetTrace(gameNo)};
}

ScoreReport symbolReport(int32_t gameNo, std::span<const uint8_t> packet) {
    return {"[Game] Packet:" + packetText(packet), symbolTrace(gameNo)};
}

ScoreReport winMismatchReport(int32_t gameNo, int64_t clientWin, int64_t bet, int64_t serverWin,
                              std::span<const uint8_t> packet, ReportForm form) {
    return {winMismatchText(clientWin, bet, serverWin, packet, form), winTrace(gameNo)};
}

void fileReport(const ScoreReport& report) {
    flow::MainService::sendScoreErrorToGoogle(report.content, report.trace);
}

void reportBadPacket(int32_t gameNo, std::span<const uint8_t> packet) {
    fileReport(badPacketReport(gameNo, packet));
}

void reportWinMismatch(int32_t gameNo, int64_t clientWin, int64_t bet, int64_t serverWin,
                       std::span<const uint8_t> packet, ReportForm form) {
    fileReport(winMismatchReport(gameNo, clientWin, bet, serverWin, packet, form));
}

}  // namespace slot
