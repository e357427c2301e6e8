#include "slot/game/GameReports.h"

#include <fmt/format.h>

#include "core/util/CArrays.h"
#include "flow/dispatch/MainService.h"

namespace slot {

std::string packetTrace(int32_t gameNo) {
    return fmt::format("GameService{:03}封包解析錯誤", gameNo);
}

std::string winTrace(int32_t gameNo) {
    return fmt::format("GameSrvice{:03}盤面計算錯誤", gameNo);
}

std::string packetText(std::span<const uint8_t> packet) {
    return core::CArrays::ToString(packet);
}

void reportBadPacket(int32_t gameNo, std::span<const uint8_t> packet) {
    flow::MainService::sendScoreErrorToGoogle("[Packet] : " + packetText(packet), packetTrace(gameNo));
}

std::string winMismatchText(int64_t clientWin, int64_t bet, int64_t serverWin, std::span<const uint8_t> packet,
                            ReportGap gap) {
    const char* space = gap == ReportGap::Space ? " " : "";
    return fmt::format("[client] Win:{} Bet:{}{}[Service] Win:{}{}[Game] Packet:{}", clientWin, bet, space, serverWin,
                       space, packetText(packet));
}

void reportWinMismatch(int32_t gameNo, int64_t clientWin, int64_t bet, int64_t serverWin,
                       std::span<const uint8_t> packet, ReportGap gap) {
    flow::MainService::sendScoreErrorToGoogle(winMismatchText(clientWin, bet, serverWin, packet, gap),
                                              winTrace(gameNo));
}

}  // namespace slot
