#include "net/CService.h"

#include <algorithm>

namespace net {

namespace {
constexpr uint8_t kServiceData = 30;
}

CService::CService(int num, const base::Clock& clock)
    : serviceID(num), serviceIDBytes(base::ByteArray::writeInt(num, 2)), m_clock(clock) {}

int CService::nextNumber() {
    m_iSendNum = m_iSendNum + 1 > kMaxSendNumber ? 1 : m_iSendNum + 1;
    return m_iSendNum;
}

base::ByteArray CService::addPacket(const base::ByteArray& data) {
    std::lock_guard lock(L_Packet);
    const base::TimePoint now = m_clock.now();
    const auto stale = std::find_if(sendHistory.begin(), sendHistory.end(),
                                    [&](const CPacket& p) { return (now - p.sendTime).count() <= packetKeepTime; });
    sendHistory.erase(sendHistory.begin(), stale);
    // Numbers come round again after 60000 frames: a longer history would resend from the wrong lap.
    if (sendHistory.size() >= kMaxSendNumber - 1)
        sendHistory.erase(sendHistory.begin(), sendHistory.end() - (kMaxSendNumber - 2));
    const int number = nextNumber();
    base::ByteArray frame;
    frame.writeByte(kServiceData);
    frame.writeBytes(serviceIDBytes);
    frame.writeI(number, 2);
    frame.writeBytes(data);
    sendHistory.push_back({number, frame, now});
    return frame;
}

std::vector<CPacket> CService::getSendHistory(int serverRecvNum) {
    std::lock_guard lock(L_Packet);
    const auto from = std::find_if(sendHistory.begin(), sendHistory.end(),
                                   [&](const CPacket& p) { return p.packetNo == serverRecvNum; });
    sendHistory.erase(sendHistory.begin(), from);
    return sendHistory;
}

int CService::getNewSendNumber() {
    std::lock_guard lock(L_Packet);
    return nextNumber();
}

int CService::lastSendNumber() const {
    std::lock_guard lock(L_Packet);
    return m_iSendNum;
}

size_t CService::historySize() const {
    std::lock_guard lock(L_Packet);
    return sendHistory.size();
}

}  // namespace net
