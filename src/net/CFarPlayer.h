#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "base/ByteArray.h"
#include "base/Clock.h"
#include "net/CPacket.h"
#include "net/ISocket.h"

namespace net {

/// Another player of a relay group as the relay commands give it, in 16 bytes: player code (4, big-endian), the
/// player's gateway (IPv4, 4 octets, then the port in 2 bytes big-endian) and the player's own address and port.
struct FarPlayerRecord {
    static constexpr size_t kBytes = 16;

    int32_t code = 0;
    base::Bytes codeBytes;  // As received.
    Endpoint gateway;
    Endpoint own;

    /// The record at `offset`; none when fewer than 16 bytes are there.
    static std::optional<FarPlayerRecord> read(std::span<const uint8_t> bytes, size_t offset);
};

/// Another player of a relay group, reached through its gateway. The relay's command handling creates, updates and
/// drops players on the engine thread, the far-player step connects them on the network thread; both hold the
/// group's lock while they touch a player. `L_發送紀錄` guards the send number and the history.
class CFarPlayer {
public:
    static constexpr int kMaxSendNumber = 60'000;

    CFarPlayer(const FarPlayerRecord& record, const base::Clock& clock);
    /// A discarded player closes its connection, unless that is the client's own.
    ~CFarPlayer();
    CFarPlayer(const CFarPlayer&) = delete;
    CFarPlayer& operator=(const CFarPlayer&) = delete;

    /// The player's addresses have changed: its connection is forgotten (and closed, unless it is the client's own),
    /// so that the next far-player step reaches it anew.
    void 重連完成(const FarPlayerRecord& record);

    std::mutex L_發送紀錄;
    int 發送旗標 = 1;  // Next send number of reliable data to this player.
    int 接收旗標 = 1;
    std::vector<CPacket> c發送紀錄;

    base::TimePoint 告知時間;
    bool 打洞完成 = false;
    Endpoint 分流udpIP;  // The player's gateway, with the gateway's port + 1.
    Endpoint IP;         // The player's own address and port.
    int32_t 總編號 = 0;
    base::Bytes 總編號bt;
    base::TimePoint 建立時間;
    base::TimePoint SendTime;

    std::shared_ptr<ISocket> Tcp;  // The connection to the player's gateway, once the far-player step made it.
    bool Tcp不準釋放 = false;      // `Tcp` is the client's own gateway connection: never closed from here.
    bool Tcp已進多緒 = false;      // The greeting has gone out on `Tcp`.

private:
    void takeAddresses(const FarPlayerRecord& record);
    void dropTcp();

    const base::Clock& m_clock;
};

}  // namespace net
