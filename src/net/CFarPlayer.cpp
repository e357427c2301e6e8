#include "net/CFarPlayer.h"

#include "base/ServiceHardSocket.h"

namespace net {

namespace {

std::string dotted(std::span<const uint8_t> octets) {
    std::string text;
    for (size_t i = 0; i < 4; ++i) text += (i ? "." : "") + std::to_string(octets[i]);
    return text;
}

}  // namespace

std::optional<FarPlayerRecord> FarPlayerRecord::read(std::span<const uint8_t> bytes, size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < kBytes) return std::nullopt;
    const std::span<const uint8_t> r = bytes.subspan(offset, kBytes);
    FarPlayerRecord record;
    record.codeBytes.assign(r.begin(), r.begin() + 4);
    record.code = base::ServiceHardSocket::bytetoInt(r[0], r[1], r[2], r[3]);
    record.gateway = {dotted(r.subspan(4)), base::ServiceHardSocket::bytetoShort(r, 8)};
    record.own = {dotted(r.subspan(10)), base::ServiceHardSocket::bytetoShort(r, 14)};
    return record;
}

CFarPlayer::CFarPlayer(const FarPlayerRecord& record, const base::Clock& clock)
    : 告知時間(clock.now()),
      總編號(record.code),
      總編號bt(record.codeBytes),
      建立時間(clock.now()),
      SendTime(clock.now() - base::Millis(100'000)),
      m_clock(clock) {
    takeAddresses(record);
}

CFarPlayer::~CFarPlayer() {
    try {
        if (Tcp && !Tcp不準釋放) Tcp->closeSocket();
    } catch (...) {  // A failure to close is of no interest to a player that is going.
    }
}

void CFarPlayer::takeAddresses(const FarPlayerRecord& record) {
    分流udpIP = {record.gateway.address, record.gateway.port + 1};
    IP = record.own;
}

void CFarPlayer::dropTcp() {
    if (Tcp && !Tcp不準釋放) Tcp->closeSocket();
    Tcp.reset();
    Tcp不準釋放 = false;
    Tcp已進多緒 = false;
}

void CFarPlayer::重連完成(const FarPlayerRecord& record) {
    dropTcp();
    建立時間 = m_clock.now();
    打洞完成 = false;
    takeAddresses(record);
}

}  // namespace net
